/*
 * Shows a frameless, translucent, application-modal busy box with a white spinner. The text,
 * progress bar and Cancel button are hidden until setProgress() or setCancellable() reveal them,
 * and each reveal widens the box. reject() refuses every dismissal until finish() sets m_finished.
 * Both the Cancel button and finish() close through that flag.
 */
#include "QWaitingDialog.h"

#include "QProgressIndicator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QPainter>

QWaitingDialog::QWaitingDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QWaitingDialog"));
    setWindowModality(Qt::ApplicationModal);
    resize(104, 104);
    // Opacity applies to the whole window, spinner and text included, on top of the
    // half-transparent backdrop.
    setWindowOpacity(0.7);
    setWindowTitle(QString());
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("verticalWidget"));
    auto* inner = new QHBoxLayout(holder);
    inner->setObjectName(QStringLiteral("horizontalLayout_2"));
    inner->setContentsMargins(0, 0, 0, 0);
    m_indicator = new QProgressIndicator(holder);
    m_indicator->setObjectName(QStringLiteral("progressIndictor"));
    // Fixing the spinner at 80x80 gives spokes 24 px long and 5 px wide.
    m_indicator->setMinimumSize(80, 80);
    m_indicator->setMaximumSize(80, 80);
    inner->addWidget(m_indicator);
    layout->addWidget(holder, 0, Qt::AlignHCenter);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("progressText"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_text->hide();
    layout->addWidget(m_text);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(6);
    m_bar->hide();
    layout->addWidget(m_bar);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setAutoDefault(false);
    m_cancel->hide();
    // finish() sets m_finished before closing, which is what lets the close get past reject().
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        emit cancelled();
        finish();
    });
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);

    m_indicator->setColor(Qt::white);
    m_indicator->startAnimation();
    // The flags are set after the children are built. The dialog is not shown yet at this point,
    // so the hide that setWindowFlags() causes costs nothing.
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    // With a translucent background, the area outside the rounded rectangle drawn in paintEvent
    // stays see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
}

QWaitingDialog::~QWaitingDialog() {
    m_indicator->stopAnimation();
}

void QWaitingDialog::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::transparent);
    p.setBrush(QColor(34, 34, 34, 128));
    // The rect is one pixel smaller than the widget so that antialiased edges stay inside it.
    p.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 12, 12);
    QDialog::paintEvent(event);
}

void QWaitingDialog::setProgress(const QString& text, int done, int total) {
    m_text->setText(text);
    m_text->show();
    // A total of 0 gives a 0..0 range, which QProgressBar shows as busy. A negative total counts
    // as 0, and done is clamped, so done 7 of total 5 shows full.
    m_bar->setRange(0, qMax(0, total));
    m_bar->setValue(qBound(0, done, qMax(0, total)));
    m_bar->show();
    // The box widens to at least 260 px. Its height is taken from the layout so the new rows fit.
    resize(qMax(width(), 260), sizeHint().height());
}

void QWaitingDialog::setCancellable(bool on) {
    m_cancel->setVisible(on);
    resize(qMax(width(), 260), sizeHint().height());
}

void QWaitingDialog::finish() {
    // QDialog::close() goes through closeEvent to reject(), so the flag must be set first. It
    // stays set, so later Esc or close requests on this dialog pass.
    m_finished = true;
    close();
}

void QWaitingDialog::reject() {
    // Esc and close requests end up here; they wait for the work.
    if (m_finished) QDialog::reject();
}
