/*
 * Checks QHistogramWidget's bins, clipping shares, tooltip and painting against images built in
 * place. setImage is the one entry point. Every slot feeds an image, then reads bins(), per
 * channel or combined, the clipped shares, or a grab of the painted widget. The bins compared here
 * are scaled so the tallest bar is 1.0. A null image, or one whose every pixel is skipped, gives
 * all zeros.
 */
#include <QtTest>

#include "QHistogramWidget.h"

class TstHistogram : public QObject {
    Q_OBJECT
private slots:
    void bins_data();
    void bins();
    void mixedImageKeepsProportions();
    void paintsBarsAndBackground();
    void channelsAndClipping_data();
    void channelsAndClipping();
};

void TstHistogram::bins_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("fullBin"); // -1: no bar at all

    QImage transparent(40, 30, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    QTest::newRow("fully transparent") << transparent << -1;
    QTest::newRow("null image") << QImage() << -1;
    // By the weighting below, a grey g gives (11 + 16 + 5)·g / 32 = g, so each grey lands exactly
    // in bin g.
    for (int g : {0, 77, 255}) {
        QImage grey(300, 20, QImage::Format_RGB888);
        grey.fill(QColor(g, g, g));
        QTest::newRow(qPrintable(QStringLiteral("grey %1").arg(g))) << grey << g;
    }
    // 11·R + 16·G + 5·B over 32: pure red 255 lands at 87, pure green at 127.
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    QTest::newRow("red") << red << (11 * 255 >> 5);
    QImage green(10, 10, QImage::Format_BGR888);
    green.fill(QColor(0, 255, 0));
    QTest::newRow("green, B-G-R layout") << green << (16 * 255 >> 5);
    // Half-transparent pixels below 128 alpha are not counted at all.
    QImage faint(10, 10, QImage::Format_ARGB32);
    // Alpha 127 is just under the 128 limit, so every pixel is skipped and no bar stands.
    faint.fill(QColor(200, 200, 200, 127));
    QTest::newRow("alpha 127 skipped") << faint << -1;
}

void TstHistogram::bins() {
    QFETCH(QImage, image);
    QFETCH(int, fullBin);
    QHistogramWidget w;
    w.setImage(image);
    // Only the expected bin holds 1.0 and every other bin holds 0.0. A fullBin of -1 matches no
    // bin, so then all must be zero.
    for (int b = 0; b < 256; ++b)
        QCOMPARE(w.bins()[b], b == fullBin ? 1.0 : 0.0);
}

void TstHistogram::mixedImageKeepsProportions() {
    // Three quarters black, one quarter white: white stands a third as tall.
    QImage image(256, 4, QImage::Format_RGB888);
    image.fill(Qt::black);
    // Row 3 of 4 turns white: 768 black pixels against 256 white ones, so bin 255 is 256 / 768 =
    // 1/3 of bin 0.
    for (int x = 0; x < 256; ++x)
        image.setPixelColor(x, 3, Qt::white);
    QHistogramWidget w;
    w.setImage(image);
    QCOMPARE(w.bins()[0], 1.0);
    QVERIFY(qAbs(w.bins()[255] - 1.0 / 3.0) < 1e-12);
    // A null image clears the bins rather than keeping the previous counts.
    w.setImage(QImage());
    QCOMPARE(w.bins()[0], 0.0);
}

void TstHistogram::paintsBarsAndBackground() {
    QImage grey(20, 20, QImage::Format_RGB888);
    grey.fill(QColor(128, 128, 128));
    QHistogramWidget w;
    w.resize(512, 50);
    w.setBackColor(QColor(10, 20, 30));
    w.setImage(grey);
    const QImage shot = w.grab().toImage();
    // Bin 128 covers columns 256 and 257 of a 512-wide widget, full height.
    QCOMPARE(shot.pixelColor(256, 0), QColor(0xf4, 0xf4, 0xf4));
    QCOMPARE(shot.pixelColor(257, 49), QColor(0xf4, 0xf4, 0xf4));
    // Columns 255 and 258 belong to bins 127 and 129, which are empty, so they show the chosen
    // background.
    QCOMPARE(shot.pixelColor(255, 25), QColor(10, 20, 30));
    QCOMPARE(shot.pixelColor(258, 25), QColor(10, 20, 30));
}

void TstHistogram::channelsAndClipping_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("fraction"); // of the rows that hold the colour; the rest mid grey
    QTest::addColumn<int>("redBin");   // where each channel's tallest bar stands
    QTest::addColumn<int>("greenBin");
    QTest::addColumn<int>("blueBin");
    QTest::addColumn<double>("shadows"); // shares clipped
    QTest::addColumn<double>("highlights");
    QTest::newRow("all white") << QColor(255, 255, 255) << 4 << 255 << 255 << 255 << 0.0 << 1.0;
    QTest::newRow("all black") << QColor(0, 0, 0) << 4 << 0 << 0 << 0 << 1.0 << 0.0;
    // One channel at an end clips: saturated red is both.
    QTest::newRow("saturated red") << QColor(255, 0, 0) << 4 << 255 << 0 << 0 << 1.0 << 1.0;
    // With fraction 1 only row 0 of 4 holds the colour, so mid grey fills three quarters and every
    // channel's tallest bar is at 128. Orange has no channel at 0 or 255 and clips nothing, while
    // white in that row gives a highlight share of 0.25.
    QTest::newRow("a quarter orange")
        << QColor(250, 120, 30) << 1 << 128 << 128 << 128 << 0.0 << 0.0;
    QTest::newRow("a quarter blown out")
        << QColor(255, 255, 255) << 1 << 128 << 128 << 128 << 0.0 << 0.25;
}

void TstHistogram::channelsAndClipping() {
    QFETCH(QColor, colour);
    QFETCH(int, fraction);
    QFETCH(int, redBin);
    QFETCH(int, greenBin);
    QFETCH(int, blueBin);
    QFETCH(double, shadows);
    QFETCH(double, highlights);
    QImage image(256, 4, QImage::Format_RGB888);
    image.fill(QColor(128, 128, 128));
    // Rows 0 up to fraction - 1 take the colour; the remaining rows stay at 128.
    for (int y = 0; y < fraction; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixelColor(x, y, colour);
    QHistogramWidget w;
    w.setImage(image);
    QCOMPARE(w.bins(QHistogramWidget::Red)[redBin], 1.0);
    QCOMPARE(w.bins(QHistogramWidget::Green)[greenBin], 1.0);
    QCOMPARE(w.bins(QHistogramWidget::Blue)[blueBin], 1.0);
    QCOMPARE(w.clippedShadows(), shadows);
    QCOMPARE(w.clippedHighlights(), highlights);
    if (highlights > 0)
        QVERIFY2(w.toolTip().contains(QHistogramWidget::shareText(highlights)),
                 qPrintable(w.toolTip()));
    // Drawing the channels changes the picture, not the counts.
    w.resize(256, 60);
    const QImage plain = w.grab().toImage();
    w.setShowChannels(true);
    QVERIFY(w.grab().toImage() != plain);
    QCOMPARE(w.clippedHighlights(), highlights);
}

QTEST_MAIN(TstHistogram)
#include "tst_histogram.moc"
