/*
 * Exercises QToolBoxWidget's header, action button and enabling through QTest clicks. The header
 * button folds and unfolds every widget added to the box, titled or not, unless collapsing is
 * switched off. The action button emits actionTrigged with the name given to setActionName.
 * setEnabled reaches the action button and the content but leaves the header usable.
 */
#include <QtTest>

#include "PixmapButton.h"
#include "QToolBoxWidget.h"

#include <QLabel>
#include <QPushButton>

class TstToolBox : public QObject {
    Q_OBJECT
private slots:
    void headerTogglesContent();
    void nonCollapsibleIgnoresHeader();
    void restoreActionCarriesTheSectionName();
    void setEnabledCoversActionAndContent();
};

void TstToolBox::headerTogglesContent() {
    QToolBoxWidget box(nullptr, QToolBoxWidget::SectionToolbox);
    auto* content = new QLabel(QStringLiteral("content"));
    auto* extra = new QLabel(QStringLiteral("extra"));
    // The titled widget gives the box its title; the untitled one added after it joins the same
    // body and folds with it.
    box.addWidget(QStringLiteral("Smart Tone"), content, true);
    box.addWidget(extra);
    box.show();
    QVERIFY(content->isVisible());
    QVERIFY(extra->isVisible());
    QCOMPARE(box.title(), QStringLiteral("Smart Tone"));
    // Each header click flips isExpanded and the visibility of both widgets.
    QTest::mouseClick(box.headerButton(), Qt::LeftButton);
    QVERIFY(!box.isExpanded());
    QVERIFY(!content->isVisible());
    QVERIFY(!extra->isVisible());
    QTest::mouseClick(box.headerButton(), Qt::LeftButton);
    QVERIFY(box.isExpanded());
    QVERIFY(content->isVisible());
    QVERIFY(extra->isVisible());
}

void TstToolBox::nonCollapsibleIgnoresHeader() {
    QToolBoxWidget box;
    auto* content = new QLabel(QStringLiteral("content"));
    box.addWidget(QStringLiteral("HDR"), content, true);
    box.setCollapsible(false);
    box.show();
    QTest::mouseClick(box.headerButton(), Qt::LeftButton);
    QVERIFY(box.isExpanded());
    QVERIFY(content->isVisible());
    // With collapsing off, the arrow label is hidden, so the header shows no fold hint.
    QVERIFY(!box.findChild<QLabel*>(QStringLiteral("arrowLabel"))->isVisible());
}

void TstToolBox::restoreActionCarriesTheSectionName() {
    QToolBoxWidget box;
    box.addWidget(QStringLiteral("Vignetting"), new QLabel, false);
    box.setActionName(QStringLiteral("vignetting"));
    box.show();
    QSignalSpy spy(&box, &QToolBoxWidget::actionTrigged);
    QTest::mouseClick(box.actionButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The argument is the name set with setActionName, not the title "Vignetting".
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("vignetting"));
    // The action button is a 16 by 16 pixmap button with a tooltip.
    QCOMPARE(box.actionButton()->size(), QSize(16, 16));
    QVERIFY(!box.actionButton()->pixmap().isNull());
    QVERIFY(!box.actionButton()->toolTip().isEmpty());
}

void TstToolBox::setEnabledCoversActionAndContent() {
    QToolBoxWidget box;
    auto* content = new QLabel;
    box.addWidget(QStringLiteral("Denoise"), content, true);
    box.setEnabled(false);
    QVERIFY(!box.actionButton()->isEnabled());
    QVERIFY(!content->isEnabled());
    QVERIFY(box.headerButton()->isEnabled()); // still foldable
    box.setEnabled(true);
    QVERIFY(content->isEnabled());
}

QTEST_MAIN(TstToolBox)
#include "tst_toolbox.moc"
