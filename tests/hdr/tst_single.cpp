#include <QtTest>

#include "LxHDREngineController.h"
#include "LxHDRThread.h"

class TstSingle : public QObject {
    Q_OBJECT
private slots:
    void roundedSize_data();
    void roundedSize();
};

void TstSingle::roundedSize_data() {
    QTest::addColumn<QSize>("in");
    QTest::addColumn<QSize>("out");
    QTest::newRow("already aligned") << QSize(4000, 3000) << QSize(4000, 3000);
    QTest::newRow("one over") << QSize(4001, 3001) << QSize(4004, 3002);
    QTest::newRow("merged result") << QSize(1001, 667) << QSize(1004, 668);
    QTest::newRow("even merged result") << QSize(1000, 666) << QSize(1000, 666);
}

void TstSingle::roundedSize() {
    QFETCH(QSize, in);
    QFETCH(QSize, out);
    QCOMPARE(LxHDREngineController::roundedSize(in), out);
}

QTEST_GUILESS_MAIN(TstSingle)
#include "tst_single.moc"
