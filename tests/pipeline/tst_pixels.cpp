#include <QtTest>
#include "LxBGRData.h"
class TstPixels : public QObject { Q_OBJECT
private slots: void pitch() { auto* b = LxBGRData::bgrData(5, 2); QCOMPARE(b->pitch, 16); delete b; }
};
QTEST_GUILESS_MAIN(TstPixels)
#include "tst_pixels.moc"
