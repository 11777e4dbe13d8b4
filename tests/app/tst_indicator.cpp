/*
 * Qt Test cases for the spinning progress indicator and the modal waiting dialog that shows it:
 * the indicator's size hints, animation start and stop, its angle steps, that it paints nothing
 * while stopped unless asked to, the dialog's fixed form, and that Esc, a close request and reject
 * all fail to hide the dialog until finish() ends the work.
 */
#include <QtTest>

#include "QProgressIndicator.h"
#include "QWaitingDialog.h"

class TstIndicator : public QObject {
    Q_OBJECT
private slots:
    void startsStopsAndTurns();
    void paintsOnlyWhenAnimatedOrAsked();
    void waitingDialogForm();
    void waitingDialogIgnoresDismissalWhileWorking_data();
    void waitingDialogIgnoresDismissalWhileWorking();
};

void TstIndicator::startsStopsAndTurns() {
    QProgressIndicator p;
    // A fixed 20×20 hint, with height following width for a square widget.
    QCOMPARE(p.sizeHint(), QSize(20, 20));
    QCOMPARE(p.heightForWidth(33), 33);
    QCOMPARE(p.focusPolicy(), Qt::NoFocus);
    QVERIFY(!p.isAnimated());
    p.setAnimationDelay(5);
    p.startAnimation();
    QVERIFY(p.isAnimated());
    // The 5 ms delay lets the timer turn the indicator well within QTRY_VERIFY's polling time.
    QTRY_VERIFY(p.currentAngle() != 0);
    // The angle moves only in multiples of 30.
    QCOMPARE(p.currentAngle() % 30, 0);
    p.stopAnimation();
    QVERIFY(!p.isAnimated());
}

namespace {
// Grabs the widget at 40×40 and compares every pixel with the top-left one; any difference counts
// as painting, so a uniform grab counts as nothing drawn.
bool paintsAnything(QProgressIndicator& p) {
    p.resize(40, 40);
    QImage image = p.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != image.pixelColor(0, 0)) return true;
    return false;
}
} // namespace

void TstIndicator::paintsOnlyWhenAnimatedOrAsked() {
    QProgressIndicator p;
    p.setColor(Qt::white);
    // Stopped and not set to show when stopped: the grab is uniform. setDisplayedWhenStopped then
    // makes the same stopped indicator draw.
    QVERIFY(!paintsAnything(p));
    p.setDisplayedWhenStopped(true);
    QVERIFY(paintsAnything(p));
}

void TstIndicator::waitingDialogForm() {
    QWaitingDialog dialog;
    QCOMPARE(dialog.size(), QSize(104, 104));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    // The indicator is already spinning when the dialog is built, before any exec.
    QVERIFY(dialog.indicator()->isAnimated());
    QCOMPARE(dialog.indicator()->getColor(), QColor(Qt::white));
    QCOMPARE(dialog.indicator()->maximumSize(), QSize(80, 80));
    // The name is compared exactly as the code spells it.
    QCOMPARE(dialog.indicator()->objectName(), QStringLiteral("progressIndictor"));
}

void TstIndicator::waitingDialogIgnoresDismissalWhileWorking_data() {
    QTest::addColumn<QString>("attempt");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close request") << "close";
    QTest::newRow("reject") << "reject";
}

// Dismissing the dialog while the work runs would hand the window back to
// the user, who could then start a second run on the same engine.
void TstIndicator::waitingDialogIgnoresDismissalWhileWorking() {
    QFETCH(QString, attempt);
    QWaitingDialog dialog;
    bool stillUpAfterAttempt = false;
    // exec() blocks, so the attempt runs from a timer 20 ms in; processEvents lets the dismissal
    // take effect before visibility is sampled, and finish() then ends exec.
    QTimer::singleShot(20, &dialog, [&] {
        if (attempt == "esc")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (attempt == "close")
            dialog.close();
        else
            dialog.reject();
        QCoreApplication::processEvents();
        stillUpAfterAttempt = dialog.isVisible();
        dialog.finish(); // the work ends
    });
    QElapsedTimer clock;
    clock.start();
    dialog.exec();
    QVERIFY(stillUpAfterAttempt);
    QVERIFY(dialog.isFinished());
    QVERIFY(!dialog.isVisible());
    // exec must end promptly after finish(), well inside 5 s.
    QVERIFY(clock.elapsed() < 5000);
}

QTEST_MAIN(TstIndicator)
#include "tst_indicator.moc"
