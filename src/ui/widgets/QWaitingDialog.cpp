#include "QWaitingDialog.h"

#include "QProgressIndicator.h"

#include <QHBoxLayout>
#include <QPainter>

QWaitingDialog::QWaitingDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QWaitingDialog"));
    setWindowModality(Qt::ApplicationModal);
    resize(104, 104);
    setWindowOpacity(0.7);
    setWindowTitle(QString());
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("verticalWidget"));
    auto* inner = new QHBoxLayout(holder);
    inner->setObjectName(QStringLiteral("horizontalLayout_2"));
    inner->setContentsMargins(0, 0, 0, 0);
    m_indicator = new QProgressIndicator(holder);
    m_indicator->setObjectName(QStringLiteral("progressIndictor"));
    m_indicator->setMinimumSize(80, 80);
    m_indicator->setMaximumSize(80, 80);
    inner->addWidget(m_indicator);
    layout->addWidget(holder);

    m_indicator->setColor(Qt::white);
    m_indicator->startAnimation();
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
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
    p.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 12, 12);
    QDialog::paintEvent(event);
}

void QWaitingDialog::finish() {
    m_finished = true;
    close();
}

void QWaitingDialog::reject() {
    // Esc and close requests end up here; they wait for the work.
    if (m_finished) QDialog::reject();
}
