#include <QtTest>

#include "LxHdrMapping.h"
#include "velmoratestmain.h"

#include <cmath>

using namespace LxHdrMapping;

namespace {
// A scene on a grey card: nine tenths of it at Y = 1 (the median), a patch
// at Y = 5 (or the highlights' level when lower), some at 2, and highlights at `highlight` with a
// few specks at twice that. The 99.9th percentile falls on the highlights.
cv::Mat sceneWithHighlights(float highlight) {
    cv::Mat map(100, 100, CV_32FC3);
    auto* p = map.ptr<cv::Vec3f>();
    for (int i = 0; i < 10000; ++i) {
        float y = 1.0f;
        if (i >= 9000) y = 2.0f;
        if (i >= 9400) y = std::min(5.0f, highlight);
        if (i >= 9900) y = highlight;
        if (i >= 9995) y = 2.0f * highlight;
        p[i] = cv::Vec3f(y, y, y);
    }
    return map;
}

// The codes of one grey sample of radiance `y` under `curve`.
int codeOf(float y, const Curve& curve) {
    const cv::Mat probe(1, 1, CV_32FC3, cv::Scalar(y, y, y));
    return toPq10(probe, curve).at<cv::Vec3w>(0, 0)[1];
}

// With the 8-bit result's median at 0.2, k·1 = 40.6 cd/m² and k·5 = 203.
constexpr double kMedian8 = 0.2;
} // namespace

// Scene radiance to PQ codes: the points the design fixes (reference white,
// the peak at the 99.9th percentile) and the shape between them.
class TstHdrMapping : public QObject {
    Q_OBJECT
private slots:
    void codes_data();
    void codes();
    void rampIsMonotonic_data();
    void rampIsMonotonic();
    void coloursKeepTheirRatios();
    void medianOfTheEightBitResult_data();
    void medianOfTheEightBitResult();
    void darkMapGivesBlack();
};

void TstHdrMapping::codes_data() {
    QTest::addColumn<float>("highlight");
    QTest::addColumn<double>("peak");
    QTest::addColumn<float>("radiance");
    QTest::addColumn<int>("code");
    // PQ(40.6) = 0.42067, PQ(203) = 0.58069, PQ(1000) = 0.75183, PQ(4000) =
    // 0.90257 (ST 2084's formula), times 1023, rounded.
    QTest::newRow("mid-tones stay linear") << 50.0f << 1000.0 << 1.0f << 430;
    QTest::newRow("reference white, highlights compressed") << 50.0f << 1000.0 << 5.0f << 594;
    QTest::newRow("99.9th percentile at the peak") << 50.0f << 1000.0 << 50.0f << 769;
    QTest::newRow("beyond the percentile held") << 50.0f << 1000.0 << 500.0f << 769;
    QTest::newRow("reference white, highlights spread") << 12.0f << 1000.0 << 5.0f << 594;
    QTest::newRow("short highlights reach the peak") << 12.0f << 1000.0 << 12.0f << 769;
    // Lamps clipped in every frame: the map's top lies under the reference
    // white (3 · 40.6 = 122 cd/m²); the roll-off starts a stop below it.
    QTest::newRow("low highlights still reach the peak") << 3.0f << 1000.0 << 3.0f << 769;
    QTest::newRow("low highlights, mid-tones linear") << 3.0f << 1000.0 << 1.0f << 430;
    QTest::newRow("peak 4000") << 50.0f << 4000.0 << 50.0f << 923;
    QTest::newRow("peak 4000, reference white") << 50.0f << 4000.0 << 5.0f << 594;
    QTest::newRow("no light") << 50.0f << 1000.0 << 0.0f << 0;
    QTest::newRow("negative radiance") << 50.0f << 1000.0 << -3.0f << 0;
}

void TstHdrMapping::codes() {
    QFETCH(float, highlight);
    QFETCH(double, peak);
    QFETCH(float, radiance);
    QFETCH(int, code);
    const Curve curve = curveFor(sceneWithHighlights(highlight), kMedian8, peak);
    QVERIFY2(std::abs(curve.scale - 40.6) < 0.05, qPrintable(QString::number(curve.scale)));
    const int actual = codeOf(radiance, curve);
    QVERIFY2(std::abs(actual - code) <= 1,
             qPrintable(QStringLiteral("code %1, expected %2").arg(actual).arg(code)));
}

void TstHdrMapping::rampIsMonotonic_data() {
    QTest::addColumn<float>("highlight");
    QTest::newRow("compressing") << 200.0f;
    QTest::newRow("spreading") << 8.0f;
    QTest::newRow("under the reference white") << 3.0f;
}

// Through the knee and up to the peak the light rises steadily, without a
// corner where the roll-off starts (its slope there continues the straight
// part's in PQ) and without a step into the held region.
void TstHdrMapping::rampIsMonotonic() {
    QFETCH(float, highlight);
    const Curve curve = curveFor(sceneWithHighlights(highlight), kMedian8, 1000.0);
    double previous = 0.0;
    for (int i = 1; i <= 4000; ++i) {
        const double scaled = curve.kneeTop * 1.2 * i / 4000.0;
        const double light = curve.displayLight(scaled);
        QVERIFY2(light >= previous, qPrintable(QStringLiteral("falls at %1").arg(scaled)));
        previous = light;
    }
    QCOMPARE(curve.displayLight(curve.kneeTop), 1000.0);
    // Slopes in PQ on either side of the reference white, a thousandth apart.
    const double h = 0.001;
    const double start = curve.kneeStart;
    QVERIFY(start <= kReferenceWhite);
    const double below = pqEncode(start) - pqEncode(curve.displayLight(start - h));
    const double above = pqEncode(curve.displayLight(start + h)) - pqEncode(start);
    QVERIFY2(std::abs(above / below - 1.0) < 0.01,
             qPrintable(QStringLiteral("slopes %1 and %2").arg(below).arg(above)));
    // And the codes the table gives follow suit.
    int previousCode = 0;
    for (int i = 1; i <= 400; ++i) {
        const int code = codeOf(float(highlight * 1.5 * i / 400.0), curve);
        QVERIFY(code >= previousCode);
        previousCode = code;
    }
    QCOMPARE(previousCode, 769);
}

// A saturated colour is converted to BT.2020 in linear light with its
// channel ratios kept; one brighter than the peak is dimmed as a whole.
void TstHdrMapping::coloursKeepTheirRatios() {
    const Curve curve = curveFor(sceneWithHighlights(50.0f), kMedian8, 1000.0);
    struct Case {
        float b, g, r;
    };
    // Pure red at a low level, and a pure blue whose red and green would be
    // fine but whose blue channel passes the peak.
    for (const Case c : {Case{0.0f, 0.0f, 1.5f}, Case{40.0f, 0.2f, 0.2f}}) {
        const cv::Mat probe(1, 1, CV_32FC3, cv::Scalar(c.b, c.g, c.r));
        const cv::Vec3w codes = toPq10(probe, curve).at<cv::Vec3w>(0, 0);
        double light[3];
        for (int i = 0; i < 3; ++i)
            light[i] = pqDecode(codes[i] / 1023.0);
        QVERIFY(std::max({light[0], light[1], light[2]}) <= 1000.0 * 1.01);
        // BT.2087's matrix applied to the linear R, G, B.
        const double r = 0.6274 * c.r + 0.3293 * c.g + 0.0433 * c.b;
        const double g = 0.0691 * c.r + 0.9195 * c.g + 0.0114 * c.b;
        const double b = 0.0164 * c.r + 0.0880 * c.g + 0.8956 * c.b;
        // A code step is up to 1% of the light at these levels.
        QVERIFY2(
            std::abs(light[0] / light[2] - r / b) < 0.03 * r / b,
            qPrintable(QStringLiteral("R/B %1, expected %2").arg(light[0] / light[2]).arg(r / b)));
        QVERIFY2(
            std::abs(light[1] / light[2] - g / b) < 0.03 * g / b,
            qPrintable(QStringLiteral("G/B %1, expected %2").arg(light[1] / light[2]).arg(g / b)));
    }
}

void TstHdrMapping::medianOfTheEightBitResult_data() {
    QTest::addColumn<int>("darkLevel");
    QTest::addColumn<int>("brightLevel");
    QTest::addColumn<double>("median");
    // sRGB's decoding: 188 -> 0.5029, 118 -> 0.1812.
    QTest::newRow("mostly 188") << 40 << 188 << 0.5029;
    QTest::newRow("mostly 118") << 0 << 118 << 0.1812;
}

// Three fifths of the picture at `brightLevel` in every channel, the rest at
// `darkLevel`: the median is the bright level's linear light.
void TstHdrMapping::medianOfTheEightBitResult() {
    QFETCH(int, darkLevel);
    QFETCH(int, brightLevel);
    QFETCH(double, median);
    QImage image(20, 10, QImage::Format_RGB888);
    image.fill(QColor(brightLevel, brightLevel, brightLevel));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixelColor(x, y, QColor(darkLevel, darkLevel, darkLevel));
    QVERIFY(std::abs(medianLinearLuminance(image) - median) < 0.0005);
    QCOMPARE(medianLinearLuminance(QImage()), -1.0);
}

void TstHdrMapping::darkMapGivesBlack() {
    const cv::Mat black(4, 4, CV_32FC3, cv::Scalar(0, 0, 0));
    const Curve curve = curveFor(black, kMedian8, 1000.0);
    QCOMPARE(curve.scale, 0.0);
    QCOMPARE(cv::countNonZero(toPq10(black, curve).reshape(1)), 0);
}

VELMORA_TEST_MAIN(TstHdrMapping)
#include "tst_hdrmapping.moc"
