// The OpenCV tone engine: masks, curves, the tone operators and where they
// leave their results.
#include <QtTest>

#include <cmath>
#include <functional>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <set>

#include "LxCVEngine.h"
#include "lookfidelity.h"

namespace {

// Smooth gradients with seeded noise: photo-like, identical on every run.
cv::Mat photoLike(int width, int height, uint64_t seed = 7) {
    // Each pixel gets a blue ramp across the width, a green ramp down the height and a red level
    // near 128, and all three carry the same noise. saturate_cast clamps each channel to 0..255.
    // For example, x = 20 at width 40 gives blue 127 plus the noise.
    cv::Mat m(height, width, CV_8UC3);
    // The RNG starts from a fixed seed, so the same seed always draws the same noise sequence and
    // yields the same image.
    cv::RNG rng(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // cv::RNG::uniform excludes its upper bound, so the noise lies in -12..12. It is
            // subtracted in green and scaled by 4 in red, so the channels do not move together.
            const int noise = rng.uniform(-12, 13);
            m.at<cv::Vec3b>(y, x) = cv::Vec3b(cv::saturate_cast<uchar>(255 * x / width + noise),
                                              cv::saturate_cast<uchar>(255 * y / height - noise),
                                              cv::saturate_cast<uchar>(128 + noise * 4));
        }
    return m;
}

// Every byte value 0..255 in every channel, rows of varied brightness, so a
// curve meets its whole input range inside and outside the masks.
cv::Mat allValues() {
    // Blue and red equal the column index, so every row covers 0..255. Green is shifted by 16 per
    // row and wrapped with & 255; for example, row 15, column 250 gives (250 + 240) & 255 = 234.
    cv::Mat m(16, 256, CV_8UC3);
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.cols; ++x)
            m.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x), uchar((x + 16 * y) & 255), uchar(x));
    return m;
}

// A matrix over memory the test owns, as the controller's buffers are.
struct Buffer {
    // bytes is declared before mat, so it is built first. mat's constructor then points into
    // storage that already exists.
    std::vector<uchar> bytes;
    cv::Mat mat;
    // The stride is width * 3 + pad, so rows are not contiguous. A width of 64 gives a step of
    // 196. Every byte starts as 0xA5, so padding the code under test should not touch can be
    // checked afterwards.
    explicit Buffer(const cv::Size& size, int pad = 4)
        : bytes(size_t(size.width * 3 + pad) * size.height, 0xA5),
          mat(size.height, size.width, CV_8UC3, bytes.data(), size_t(size.width * 3 + pad)) {}
};

// Equality is exact: the size and type must match and the largest absolute difference must be 0.
bool same(const cv::Mat& a, const cv::Mat& b) {
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data supplies the rows that its
// partner fetches with QFETCH.
class TstCVEngine : public QObject {
    Q_OBJECT
private slots:
    void masksOfHalfBlackHalfWhite();
    void zeroAmountsCopyExactly();
    void fullStrengthCurve();
    void curveFollowsPerPixelFormula_data();
    void curveFollowsPerPixelFormula();
    void extremeAmounts_data();
    void extremeAmounts();
    void fastPowBoundsHugeExponents();
    void equalisers_data();
    void equalisers();
    void lccMatchesItsFormula();
    void grainStaysInBoundAndVaries_data();
    void grainStaysInBoundAndVaries();
    void previewGrainIsFootprintMean();
    void everySwitchWritesIntoCallerMemory_data();
    void everySwitchWritesIntoCallerMemory();
    void operatorsMayWorkInPlace();
    void claheOfTheSourceMatchesOperator();
    void switchesRunInOrder();
    void masksWaitForTheFirstCurve();
};

// The left four columns are black and the right four white, so each mask should cover exactly the
// 4 × 4 = 16 pixels of one half.
void TstCVEngine::masksOfHalfBlackHalfWhite() {
    cv::Mat image(4, 8, CV_8UC3, cv::Scalar::all(0));
    image.colRange(4, 8).setTo(cv::Scalar::all(255));
    LxBGRData wrapped(image.data, 8, 4, int(image.step));
    LxCVEngine engine;
    engine.setImage(&wrapped);
    engine.calcMask();
    QCOMPARE(engine.sourceImage.data, image.data); // wrapped, not copied
    // With half the pixels at 0 and half at 255, both means are expected at exactly 0.5 in the
    // first channel.
    QVERIFY(std::abs(engine.highlightMean[0] - 0.5) < 1e-6);
    QVERIFY(std::abs(engine.shadowMean[0] - 0.5) < 1e-6);
    QCOMPARE(cv::countNonZero(engine.highlightMask.colRange(0, 4)), 0);
    QCOMPARE(cv::countNonZero(engine.highlightMask.colRange(4, 8)), 16);
    QCOMPARE(cv::countNonZero(engine.shadowMask.colRange(0, 4)), 16);
    QCOMPARE(cv::countNonZero(engine.shadowMask.colRange(4, 8)), 0);
}

// The parameters are left at their defaults, so the run must reproduce the input bit for bit. It
// must also write into the caller's buffer rather than a new allocation.
void TstCVEngine::zeroAmountsCopyExactly() {
    const cv::Mat image = photoLike(40, 30);
    LxBGRData wrapped(image.data, image.cols, image.rows, int(image.step));
    LxCVEngine engine;
    engine.setImage(&wrapped);
    Buffer out(image.size());
    // calcMask is not called here, so this run also confirms that zero amounts get through without
    // masks being prepared.
    engine.runHightlightAndShadow(image, out.mat);
    QCOMPARE(out.mat.data, out.bytes.data());
    QVERIFY(same(out.mat, image));
}

// Amount 100: t = 0.25 and gamma = 2 inside the mask, so a value becomes
// (v / 255)^(1/2) / 0.75. The exponent-bits power strays up to 4 % from the
// true square root (9.5 levels after the 1 / 0.75 gain), hence 10 levels.
void TstCVEngine::fullStrengthCurve() {
    cv::Mat image = allValues();
    LxBGRData wrapped(image.data, image.cols, image.rows, int(image.step));
    LxCVEngine engine;
    engine.setImage(&wrapped);
    engine.calcMask();
    // out starts as a copy, so pixels the curve leaves alone still hold their input values.
    cv::Mat out = image.clone();
    engine.highlight(image, out, 100);
    int inside = 0;
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x) {
            // Only fully masked pixels, where the whole strength applies, are held to the
            // closed-form curve.
            if (engine.highlightMask.at<uchar>(y, x) != 255) continue;
            ++inside;
            for (int c = 0; c < 3; ++c) {
                const int v = image.at<cv::Vec3b>(y, x)[c];
                // The 1 / 0.75 gain reaches 1 once v / 255 ≥ 0.5625, that is from about v = 143.
                // Above that the expected value is clamped to 255.
                const double expected = std::min(1.0, std::sqrt(v / 255.0) / 0.75) * 255.0;
                QVERIFY2(std::abs(out.at<cv::Vec3b>(y, x)[c] - expected) <= 10,
                         qPrintable(QString("value %1 gave %2, expected about %3")
                                        .arg(v)
                                        .arg(out.at<cv::Vec3b>(y, x)[c])
                                        .arg(expected)));
            }
        }
    // This keeps the loop from passing without checking anything if the mask came out nearly
    // empty.
    QVERIFY(inside > 100);
    // Outside the mask the strength grows with the weight: never darker.
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x)
            for (int c = 0; c < 3; ++c)
                QVERIFY(out.at<cv::Vec3b>(y, x)[c] + 1 >= image.at<cv::Vec3b>(y, x)[c]);
}

void TstCVEngine::curveFollowsPerPixelFormula_data() {
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<int>("amount");
    // Six amounts, four of them positive and two negative, each for both curves: twelve rows in
    // all.
    for (int amount : {-60, -30, 10, 30, 60, 100}) {
        QTest::addRow("highlight %d", amount) << true << amount;
        QTest::addRow("shadow %d", amount) << false << amount;
    }
}

// Outside the masks the engine takes the strength in steps of weight / mean;
// the reference evaluates the curve for every pixel's own weight. At these
// amounts a step moves a value by well under a level, so one level is allowed
// for the rounding at the table's edges.
void TstCVEngine::curveFollowsPerPixelFormula() {
    QFETCH(bool, highlight);
    QFETCH(int, amount);
    cv::Mat image = photoLike(160, 120, 9);
    LxBGRData wrapped(image.data, image.cols, image.rows, int(image.step));
    LxCVEngine engine;
    engine.setImage(&wrapped);
    engine.calcMask();
    cv::Mat out;
    if (highlight)
        engine.highlight(image, out, amount);
    else
        engine.shadow(image, out, amount);
    const cv::Mat& mask = highlight ? engine.highlightMask : engine.shadowMask;
    const cv::Mat& weight = highlight ? engine.highlightWeight : engine.shadowWeight;
    const double mean = (highlight ? engine.highlightMean : engine.shadowMean)[0];
    // For example, amount 60 gives t = 0.15 and a full gamma of 4 * 0.15 + 1 = 1.6.
    const float t = float(amount) / 100.0f * 0.25f;
    const float fullGamma = 4 * t + 1;
    int worst = 0;
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x) {
            const bool inside = mask.at<uchar>(y, x) == 255;
            const double w = weight.at<float>(y, x);
            // Outside the mask the gamma rises linearly from 1 at weight 0 to the full gamma at
            // weight == mean. At amount 60, a weight of half the mean gives 1.3.
            const float gamma = inside ? fullGamma : float(w * ((fullGamma - 1.0) / mean) + 1);
            // The offset scales t by the same weight / mean ratio, so at weight 0 no gain is
            // applied.
            const float offset = inside ? t : float(w * (1 / mean) * t);
            for (int c = 0; c < 3; ++c) {
                // The byte is divided in float before widening, so the reference keeps
                // single-precision rounding of the input.
                const double v = double(float(image.at<cv::Vec3b>(y, x)[c]) / 255.0f);
                // The reference uses the engine's own fastPow. Its approximation error therefore
                // cancels, and only the table stepping and rounding are measured.
                float r = float(LxCVEngine::fastPow(v, 1.0 / gamma) * (1.0 / (1.0 - offset)));
                r = std::min(1.0f, std::max(0.0f, r));
                // floor truncates to a level. The clamp before it keeps r * 255 within 0..255.
                const int expected = int(std::floor(r * 255.0f));
                // worst keeps the largest deviation over every pixel and channel, and one value
                // decides the whole row.
                worst = std::max(worst, std::abs(out.at<cv::Vec3b>(y, x)[c] - expected));
            }
        }
    QVERIFY2(worst <= 1, qPrintable(QString("off by %1 levels").arg(worst)));
}

// -250 lies beyond the other rows' -100..100. Like -100, it falls under the checks for zeroed
// masked values below.
void TstCVEngine::extremeAmounts_data() {
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<int>("amount");
    QTest::newRow("highlight -100") << true << -100;
    QTest::newRow("highlight -99") << true << -99;
    QTest::newRow("shadow -100") << false << -100;
    QTest::newRow("shadow -99") << false << -99;
    QTest::newRow("highlight 100") << true << 100;
    QTest::newRow("shadow out of range -250") << false << -250;
}

// At -100 gamma is 0 inside the mask: an infinite exponent whose integer
// conversion used to be undefined. Every masked value goes to 0 (at -99 all
// but the brightest already do); the sanitizer build checks the arithmetic.
void TstCVEngine::extremeAmounts() {
    QFETCH(bool, highlight);
    QFETCH(int, amount);
    cv::Mat image = allValues();
    LxBGRData wrapped(image.data, image.cols, image.rows, int(image.step));
    LxCVEngine engine;
    engine.setImage(&wrapped);
    Buffer out(image.size());
    LxCVParameters p;
    (highlight ? p.highlight : p.shadow) = amount;
    engine.setEngineParam(p);
    // calcMask is not called; the run must prepare the masks itself before mask is read below.
    engine.runHightlightAndShadow(image, out.mat);
    QCOMPARE(out.mat.data, out.bytes.data());
    // Only the amount 100 row stops here, after the buffer check. Both -99 rows and the -100 and
    // -250 rows go on to the masked-value checks.
    if (amount > -99) return;
    const cv::Mat& mask = highlight ? engine.highlightMask : engine.shadowMask;
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x) {
            if (mask.at<uchar>(y, x) != 255) continue;
            for (int c = 0; c < 3; ++c) {
                const int in = image.at<cv::Vec3b>(y, x)[c];
                const int got = out.mat.at<cv::Vec3b>(y, x)[c];
                // This branch covers every amount at or below -100, including -250.
                if (amount <= -100)
                    QCOMPARE(got, 0);
                else if (in < 240)
                    QVERIFY2(got <= 1, qPrintable(QString("%1 -> %2").arg(in).arg(got)));
            }
        }
}

void TstCVEngine::fastPowBoundsHugeExponents() {
    // The tolerances show how loose the approximation is. Near true results they stay under 4 %,
    // but 1.0 squared is allowed to be 0.1 off.
    QVERIFY(std::abs(LxCVEngine::fastPow(0.25, 0.5) - 0.5) < 0.02);
    QVERIFY(std::abs(LxCVEngine::fastPow(0.6, 1.0) - 0.6) < 0.04);
    QVERIFY(std::abs(LxCVEngine::fastPow(1.0, 2.0) - 1.0) < 0.1);
    // An exponent of a million or infinity is expected to give exactly 0 for every base tried, 1.0
    // included.
    QCOMPARE(LxCVEngine::fastPow(0.0, 1e6), 0.0);
    QCOMPARE(LxCVEngine::fastPow(0.5, 1e6), 0.0);
    QCOMPARE(LxCVEngine::fastPow(1.0, 1e6), 0.0);
    QCOMPARE(LxCVEngine::fastPow(0.5, std::numeric_limits<double>::infinity()), 0.0);
}

void TstCVEngine::equalisers_data() {
    // left and right are the two halves' input levels; leftOut and rightOut are the levels
    // expected at sample points in those halves.
    QTest::addColumn<bool>("equalize"); // colorEqualization rather than equalizer
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<int>("rightOut");
    QTest::newRow("equalizer flat 128") << false << 128 << 128 << 255 << 255;
    // Half the samples at 0: c = 0.5, rint(128.0) = 128.
    QTest::newRow("equalizer halves") << false << 0 << 255 << 128 << 255;
    QTest::newRow("equalisation flat 128") << true << 128 << 128 << 255 << 255;
    // floor(0.5 * 255) = 127.
    QTest::newRow("equalisation halves") << true << 0 << 255 << 127 << 255;
    // The expected output matches the 0 and 255 row. Only the share of samples below each level
    // matters, not how far apart the two levels are.
    QTest::newRow("equalisation 10 and 20") << true << 10 << 20 << 127 << 255;
}

void TstCVEngine::equalisers() {
    QFETCH(bool, equalize);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, leftOut);
    QFETCH(int, rightOut);
    // Five columns of each level make the samples split exactly in half.
    cv::Mat image(6, 10, CV_8UC3, cv::Scalar::all(left));
    image.colRange(5, 10).setTo(cv::Scalar::all(right));
    Buffer out(image.size());
    if (equalize)
        LxCVEngine::colorEqualization(image, out.mat);
    else
        LxCVEngine::equalizer(image, out.mat);
    QCOMPARE(out.mat.data, out.bytes.data());
    // All channels of the input are equal, so reading green on the left and red on the right
    // checks both halves with one sample each.
    QCOMPARE(int(out.mat.at<cv::Vec3b>(3, 0)[1]), leftOut);
    QCOMPARE(int(out.mat.at<cv::Vec3b>(3, 9)[2]), rightOut);
}

// The operator looks the result up in a table per mask value; the reference
// evaluates the formula pixel by pixel.
void TstCVEngine::lccMatchesItsFormula() {
    const cv::Mat image = photoLike(64, 48, 3);
    cv::Mat mask(image.size(), CV_8UC1);
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x) {
            const cv::Vec3b p = image.at<cv::Vec3b>(y, x);
            // The mask is 255 minus the floored (B + 2G) / 3. For example, B = 90 and G = 120 give
            // floor(330 / 3) = 110, so the mask is 145.
            mask.at<uchar>(y, x) = uchar(255 - int(std::floor((p[0] + 2 * p[1]) / 3.0)));
        }
    // The 41 × 41 Gaussian with sigma 4 runs in place on the mask before the formula reads it.
    cv::GaussianBlur(mask, mask, cv::Size(41, 41), 4.0, 0);
    Buffer out(image.size());
    LxCVEngine::LCC(image, out.mat);
    QCOMPARE(out.mat.data, out.bytes.data());
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x) {
            // A mask of 0 gives exponent 2 (darkening), 128 gives 1 and 255 gives about 0.5
            // (brightening). The exponent goes through float because the comparison below has no
            // tolerance.
            const double e = float(std::pow(2.0, (128 - mask.at<uchar>(y, x)) / 128.0));
            for (int c = 0; c < 3; ++c) {
                const int expected =
                    int(std::floor(std::pow(image.at<cv::Vec3b>(y, x)[c] / 255.0, e) * 255));
                // Exact equality: any difference between table lookup and formula fails.
                QCOMPARE(int(out.mat.at<cv::Vec3b>(y, x)[c]), expected);
            }
        }
}

void TstCVEngine::grainStaysInBoundAndVaries_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // The bounds are the exact extremes: amount 25 spreads values from -25 to +24 around the
    // input, so 128 gives 103..152.
    QTest::newRow("mid grey, 25") << 128 << 25 << 103 << 152;
    // 10 - 25 falls below 0 and is clamped, while the top is 10 + 24 = 34.
    QTest::newRow("near black clamps at 0") << 10 << 25 << 0 << 34;
    QTest::newRow("near white clamps at 255") << 250 << 25 << 225 << 255;
    // Amount 80 behaves as 50, giving 128 - 50 = 78 up to 128 + 49 = 177.
    QTest::newRow("80 is held to 50") << 128 << 80 << 78 << 177;
}

void TstCVEngine::grainStaysInBoundAndVaries() {
    QFETCH(int, value);
    QFETCH(int, amount);
    QFETCH(int, low);
    QFETCH(int, high);
    const cv::Mat image(64, 64, CV_8UC3, cv::Scalar::all(value));
    Buffer first(image.size()), second(image.size());
    // The same input graded twice must give identical grain.
    LxCVEngine::grainy(image, first.mat, amount);
    LxCVEngine::grainy(image, second.mat, amount);
    double lo, hi;
    // reshape(1) views all three channels as one, so the extremes span every channel.
    cv::minMaxLoc(first.mat.reshape(1), &lo, &hi);
    QCOMPARE(int(lo), low);
    QCOMPARE(int(hi), high);
    QVERIFY(same(first.mat,
                 second.mat)); // drawn from a fixed seed: the same records give the same pixels
    std::set<int> values(first.mat.begin<uchar>(), first.mat.end<uchar>());
    // Nearly every level in the span must occur among the 64 × 64 × 3 samples, so the grain cannot
    // be a few coarse steps.
    QVERIFY(int(values.size()) >= high - low - 2);

    // Amount 0 rewrites first's buffer and must leave an exact copy of the input.
    LxCVEngine::grainy(image, first.mat, 0);
    QVERIFY(same(first.mat, image));
}

// A preview's grain is the photo's grain averaged over each preview pixel's
// footprint, so the preview looks like the full result made small.
void TstCVEngine::previewGrainIsFootprintMean() {
    // cv::Mat takes rows first, so the photo is 64 rows by 48 columns. The preview is half that on
    // each side, matching the 0.5 scale passed below.
    const cv::Mat photo(64, 48, CV_8UC3, cv::Scalar::all(128));
    const cv::Mat preview(32, 24, CV_8UC3, cv::Scalar::all(128));
    cv::Mat full, small;
    LxCVEngine::grainy(photo, full, 25);
    LxCVEngine::grainy(preview, small, 25, 0.5);
    for (int y = 0; y < small.rows; ++y)
        for (int x = 0; x < small.cols; ++x)
            for (int c = 0; c < 3; ++c) {
                // The grain offsets from 128 over each 2 × 2 block are summed and rounded to their
                // mean; for example, offsets 10, -3, 7 and 1 give 3.75, which rounds to 4.
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += full.at<cv::Vec3b>(2 * y + dy, 2 * x + dx)[c] - 128;
                QCOMPARE(int(small.at<cv::Vec3b>(y, x)[c]) - 128, int(std::lround(sum / 4.0)));
            }
}

void TstCVEngine::everySwitchWritesIntoCallerMemory_data() {
    QTest::addColumn<int>("step");
    // The names must stay in the same order as the switch pointers in the test, because each row's
    // index picks one switch.
    const char* names[] = {"colorCorrection", "contrastEnhance", "colorEnhance", "colorEqualize",
                           "detailEnhance",   "edgePreserve",    "colorDenoise", "grain"};
    for (int i = 0; i < 8; ++i)
        QTest::newRow(names[i]) << i;
}

// The controller hands matrices over its own buffers; a step that allocated a
// fresh output would leave them stale.
void TstCVEngine::everySwitchWritesIntoCallerMemory() {
    QFETCH(int, step);
    const cv::Mat image = photoLike(64, 48);
    LxCVParameters p;
    bool* switches[] = {&p.colorCorrection, &p.contrastEnhance, &p.colorEnhance, &p.colorEqualize,
                        &p.detailEnhance,   &p.edgePreserve,    &p.colorDenoise, &p.grain};
    *switches[step] = true;
    // The clip limit of 3 matches the clahe call that builds the expected result for
    // contrastEnhance.
    p.clipLimit = 3;
    LxCVEngine engine;
    engine.setEngineParam(p);
    Buffer out(image.size());
    engine.runEngine(image, out.mat);
    QCOMPARE(out.mat.data, out.bytes.data());
    // 64 * 3 + 4 is the Buffer's padded stride, so the result must keep the caller's layout, not
    // just its pointer.
    QCOMPARE(out.mat.step, size_t(64 * 3 + 4));
    // Each operator must visibly change the photo, or the buffer checks would prove nothing.
    QVERIFY(!same(out.mat, image));
    QCOMPARE(int(out.bytes.back()), 0xA5); // row padding untouched

    cv::Mat expected;
    // The heavy looks are ours, held to OpenCV's within the looks' bound.
    bool exact = true;
    // The cases follow the switch order: LCC for colour correction, CLAHE for contrast, the
    // equalizer for colour enhance, and so on.
    switch (step) {
    case 0:
        LxCVEngine::LCC(image, expected);
        break;
    case 1:
        LxCVEngine::clahe(image, expected, 3, cv::Size(8, 8));
        break;
    case 2:
        LxCVEngine::equalizer(image, expected);
        break;
    case 3:
        LxCVEngine::colorEqualization(image, expected);
        break;
    case 4:
        // For the OpenCV photo filters the run is only held to the look bound against these
        // parameter values, not to exact equality.
        cv::detailEnhance(image, expected, 100, 0.1f);
        exact = false;
        break;
    case 5:
        cv::edgePreservingFilter(image, expected, 1, 60, 0.4f);
        exact = false;
        break;
    case 6:
        cv::fastNlMeansDenoisingColored(image, expected, 5, 3, 7, 21);
        exact = false;
        break;
    default:
        // The grain switch is expected to match grainy at amount 25 exactly.
        LxCVEngine::grainy(image, expected, 25);
        break;
    }
    if (exact)
        QVERIFY(same(out.mat, expected));
    else
        VELMORA_COMPARE_LOOK(out.mat, expected, QTest::currentDataTag());
}

void TstCVEngine::operatorsMayWorkInPlace() {
    const cv::Mat image = photoLike(48, 32, 11);
    using Op = std::function<void(const cv::Mat&, cv::Mat&)>;
    const Op ops[] = {
        [](const cv::Mat& s, cv::Mat& d) { LxCVEngine::LCC(s, d); },
        [](const cv::Mat& s, cv::Mat& d) { LxCVEngine::clahe(s, d, 2, cv::Size(8, 8)); },
        LxCVEngine::equalizer, LxCVEngine::colorEqualization};
    for (const Op& op : ops) {
        // apart starts empty, so the operator allocates it. inPlace is a deep copy, so image is
        // never written.
        cv::Mat apart, inPlace = image.clone();
        op(image, apart);
        const uchar* before = inPlace.data;
        op(inPlace, inPlace);
        // The in-place run must keep its buffer and give the same pixels as the separate run.
        QCOMPARE(inPlace.data, before);
        QVERIFY(same(apart, inPlace));
    }
}

// CLAHE straight on the photo reuses its Lab image between runs; the
// result must not depend on that, whatever the clip limit or the steps after.
void TstCVEngine::claheOfTheSourceMatchesOperator() {
    cv::Mat image = photoLike(96, 64, 13);
    const cv::Mat original = image.clone();
    LxBGRData wrapped(image.data, image.cols, image.rows, int(image.step));
    LxCVEngine engine;
    engine.setImage(&wrapped);
    // The clip limits do not run in increasing order, so a result carried over from a previous run
    // would show. Only 7 switches colour enhance on.
    for (double clip : {1.0, 7.0, 3.0}) {
        LxCVParameters p;
        p.contrastEnhance = true;
        p.colorEnhance = clip > 5;
        p.clipLimit = clip;
        engine.setEngineParam(p);
        Buffer out(image.size());
        // The input is the engine's own wrapped source, the case where its Lab image is kept
        // between runs.
        engine.runEngine(engine.sourceImage, out.mat);
        cv::Mat expected;
        // The expected result starts from the untouched clone, so a write to the source would also
        // surface here.
        LxCVEngine::clahe(original, expected, clip, cv::Size(8, 8));
        if (p.colorEnhance) LxCVEngine::equalizer(expected, expected);
        QVERIFY(same(out.mat, expected));
    }
    QVERIFY(same(image, original)); // the source itself is never written
}

void TstCVEngine::switchesRunInOrder() {
    cv::Mat image = photoLike(64, 48, 21);
    LxBGRData wrapped(image.data, image.cols, image.rows, int(image.step));
    LxCVEngine engine;
    engine.setImage(&wrapped);
    Buffer out(image.size());
    // The same out buffer is then reused by the chained run below.
    engine.runEngine(image, out.mat); // nothing switched on: a copy
    QVERIFY(same(out.mat, image));

    LxCVParameters p;
    p.colorCorrection = p.contrastEnhance = p.colorEnhance = p.colorEqualize = true;
    p.clipLimit = 2;
    engine.setEngineParam(p);
    engine.runEngine(engine.sourceImage, out.mat);
    cv::Mat expected;
    // The expected chain applies LCC, CLAHE, the equalizer and colour equalisation in that order,
    // each in place, which operatorsMayWorkInPlace allows.
    LxCVEngine::LCC(image, expected);
    LxCVEngine::clahe(expected, expected, 2, cv::Size(8, 8));
    LxCVEngine::equalizer(expected, expected);
    LxCVEngine::colorEqualization(expected, expected);
    QVERIFY(same(out.mat, expected));
    QCOMPARE(out.mat.data, out.bytes.data());
}

// The masks are made when a curve first needs them, from the image the
// engine holds then; a run that needs none leaves them unmade.
void TstCVEngine::masksWaitForTheFirstCurve() {
    // Two seeds give two different photos, so masks kept from the first would change the second's
    // result.
    cv::Mat first = photoLike(64, 48, 5), second = photoLike(64, 48, 17);
    LxBGRData wrappedFirst(first.data, first.cols, first.rows, int(first.step));
    LxBGRData wrappedSecond(second.data, second.cols, second.rows, int(second.step));
    LxCVEngine engine;
    engine.setImage(&wrappedFirst);
    QVERIFY(engine.highlightMask.empty());
    Buffer out(first.size());
    // Default parameters have zero amounts, so no curve runs and no masks are made.
    engine.runHightlightAndShadow(first, out.mat);
    QVERIFY(engine.highlightMask.empty());
    QVERIFY(same(out.mat, first));

    LxCVParameters p;
    p.highlight = 40;
    p.shadow = -25;
    engine.setEngineParam(p);
    engine.runHightlightAndShadow(first, out.mat);
    // Once the amounts are non-zero, the run itself makes masks at the photo's size.
    QCOMPARE(engine.highlightMask.size(), first.size());
    // A new image: its own masks, as an engine that never saw the first.
    engine.setImage(&wrappedSecond);
    // setImage discards the masks of the previous image.
    QVERIFY(engine.highlightMask.empty());
    Buffer lazy(second.size()), eager(second.size());
    engine.runHightlightAndShadow(second, lazy.mat);
    LxCVEngine fresh;
    fresh.setImage(&wrappedSecond);
    // The fresh engine makes its masks eagerly, before any parameters are set. Its result must
    // equal the lazily masked run.
    fresh.calcMask();
    fresh.setEngineParam(p);
    fresh.runHightlightAndShadow(second, eager.mat);
    QVERIFY(same(lazy.mat, eager.mat));
    // This confirms that the amounts really changed the image, so the equality above is not
    // trivial.
    QVERIFY(!same(lazy.mat, second));
}

// QTEST_APPLESS_MAIN builds a main with no application object that runs every slot.
QTEST_APPLESS_MAIN(TstCVEngine)
#include "tst_cvengine.moc"
