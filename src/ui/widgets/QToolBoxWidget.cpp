/*
 * Builds a foldable panel section: a flat header button carrying an arrow and bold title, a
 * Restore button, a 1-px rule, and a content widget. Clicking the header goes through toggle() to
 * expand() or collapse(). Those show or hide the content and every widget added with the
 * one-argument addWidget(), and swap the arrow image. The Restore button emits actionTrigged with
 * whatever name setActionName() stored.
 */
#include "QToolBoxWidget.h"

#include "PixmapButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QToolBoxWidget::QToolBoxWidget(QWidget* parent, ToolboxType type) : QWidget(parent), m_type(type) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 4, 0);
    header->setSpacing(0);
    closureButn = new QPushButton(this);
    closureButn->setObjectName(QStringLiteral("closureButn"));
    closureButn->setFlat(true);
    closureButn->setFocusPolicy(Qt::NoFocus);
    closureButn->setMinimumHeight(28);
    closureButn->setStyleSheet(
        QStringLiteral("QPushButton{background:transparent;border:none;text-align:left;}"));
    // The arrow and title sit in a layout inside the button itself. Because they are transparent
    // for mouse events, clicking them clicks the header.
    auto* inner = new QHBoxLayout(closureButn);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    // Section headers indent their arrow 10 px, nested ones 2 px.
    inner->addSpacing(type != NestedToolbox ? 10 : 2);
    arrowLabel = new QLabel(closureButn);
    arrowLabel->setObjectName(QStringLiteral("arrowLabel"));
    arrowLabel->setFixedSize(9, 9);
    arrowLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    inner->addWidget(arrowLabel);
    inner->addSpacing(2);
    titleLabel = new QLabel(closureButn);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    inner->addWidget(titleLabel, 1);
    header->addWidget(closureButn, 1);

    actionButn = new PixmapButton(this);
    actionButn->setObjectName(QStringLiteral("actionButn"));
    actionButn->setPixmap(QPixmap(QStringLiteral(":/ux/icon/restore_small.png")));
    actionButn->setFixedSize(16, 16);
    actionButn->setToolTip(tr("IDS_RESTORE"));
    header->addWidget(actionButn);
    m_layout->addLayout(header);

    line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral(
        "QFrame\n{\n\tborder:none;\n\tbackground-color:rgba(0,0,0,128);\n\tmax-height : 1px;\n}"));
    m_layout->addWidget(line);

    widgetContent = new QWidget(this);
    widgetContent->setObjectName(QStringLiteral("widgetContent"));
    widgetContent->setAttribute(Qt::WA_StyledBackground);
    // A plain QWidget paints a stylesheet background only with WA_StyledBackground. The id
    // selector keeps the colour off its children.
    widgetContent->setStyleSheet(QStringLiteral("#widgetContent{background:#303030;}"));
    verticalLayoutContent = new QVBoxLayout(widgetContent);
    verticalLayoutContent->setObjectName(QStringLiteral("verticalLayoutContent"));
    m_layout->addWidget(widgetContent);

    // The section starts collapsed, so the arrow starts on the collapsed image; m_expanded is
    // already false.
    setArrow(QStringLiteral(":/ur/icon/Icon_ret.png"));
    connect(closureButn, &QPushButton::clicked, this, &QToolBoxWidget::toggle);
    // The name sent is whatever setActionName() stored, and it is empty until that is called.
    connect(actionButn, &PixmapButton::clicked, this, [this] { emit actionTrigged(m_actionName); });
}

QString QToolBoxWidget::title() const {
    return titleLabel->text();
}

// Each call replaces the title and adds one more content widget to the same area. It then forces
// the given state, so the arrow always matches it.
void QToolBoxWidget::addWidget(const QString& title, QWidget* content, bool expanded) {
    titleLabel->setText(title);
    verticalLayoutContent->setContentsMargins(m_type != NestedToolbox ? 6 : 0, 0, 0, 0);
    verticalLayoutContent->addWidget(content);
    expanded ? expand() : collapse();
}

// Extra widgets go into the outer layout below the content, not inside it, and take the current
// fold state at once.
void QToolBoxWidget::addWidget(QWidget* widget) {
    m_extraWidgets.append(widget);
    m_layout->addWidget(widget);
    widget->setVisible(m_expanded);
}

void QToolBoxWidget::expand() {
    widgetContent->show();
    for (QWidget* w : m_extraWidgets)
        w->show();
    m_expanded = true;
    setArrow(QStringLiteral(":/ux/icon/Icon_ex.png"));
}

void QToolBoxWidget::collapse() {
    widgetContent->hide();
    for (QWidget* w : m_extraWidgets)
        w->hide();
    m_expanded = false;
    setArrow(QStringLiteral(":/ux/icon/Icon_ret.png"));
}

void QToolBoxWidget::toggle() {
    // Only header clicks respect m_collapsible; expand() and collapse() still work when called
    // directly.
    if (!m_collapsible) return;
    m_expanded ? collapse() : expand();
}

void QToolBoxWidget::setCollapsible(bool collapsible) {
    m_collapsible = collapsible;
    arrowLabel->setVisible(collapsible);
}

// This hides QWidget::setEnabled rather than overriding it. It affects only the Restore button and
// the content, so the header can still fold. A call through a QWidget pointer reaches the base
// version instead.
void QToolBoxWidget::setEnabled(bool enabled) {
    actionButn->setEnabled(enabled);
    widgetContent->setEnabled(enabled);
}

void QToolBoxWidget::setArrow(const QString& path) {
    QPixmap arrow(path);
    const qreal dpr = devicePixelRatioF();
    // On a high-DPI screen the full-resolution pixmap is tagged with the ratio, so it shows at
    // logical size. At 1x it is scaled to the 9-px label width instead. A null pixmap at 1x is set
    // as it is.
    if (dpr >= 1.001)
        arrow.setDevicePixelRatio(dpr);
    else if (!arrow.isNull())
        arrow = arrow.scaledToWidth(9, Qt::SmoothTransformation);
    arrowLabel->setPixmap(arrow);
}
