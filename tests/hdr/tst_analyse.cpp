/*
 * Tests the one-call analyse entry of LxHDREngineController. A request carries the file list, a
 * map-only switch, an optional progress callback and an optional stop flag. The returned result is
 * checked for its code, image, radiance map, echoed files, reference file and failure text.
 * results runs the rows of results_data. progressInOrder records every progress report and
 * compares the whole sequence. cancelled raises the stop from inside the callback and checks that
 * nothing is reported or produced after it.
 */
#include <QtTest>
#include "velmoratestdata.h"

#include "LxHDREngineController.h"

// One analysis, one value: the image, the map of a merge, the photo that
// failed and why, progress on the way, and a stop that is honoured.
namespace {
// %1 takes the image number, so kFrob.arg(2600) gives brackets/frobisher_tripod_3/IMG_2600.jpg.
const QString kFrob = QStringLiteral("brackets/frobisher_tripod_3/IMG_%1.jpg");

// Full paths in the order 2600, 2601, 2602; rows pick single frames with at(), e.g. at(1) is 2601.
QList<QString> frobisher() {
    return {velmoraTestData(kFrob.arg(2600)), velmoraTestData(kFrob.arg(2601)),
            velmoraTestData(kFrob.arg(2602))};
}

// One recorded progress report; operator== lets two QList<Step> be compared element by element
// with a single ==.
struct Step {
    LxAnalysisStep step;
    int done;
    int total;
    bool operator==(const Step& o) const {
        return step == o.step && done == o.done && total == o.total;
    }
};
} // namespace

// Lets QList<QString> be a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<QString>)

class TstAnalyse : public QObject {
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void progressInOrder();
    void cancelled_data();
    void cancelled();
};

// A photo or a bracket gives code 0 and an image, and only the bracket also gives a map. Map-only
// keeps the map and drops the image. A missing frame or an empty list gives LxHDRReadFailed with
// neither image nor map; only the missing-frame row expects its file name in the failure text.
void TstAnalyse::results_data() {
    QTest::addColumn<QList<QString>>("files");
    QTest::addColumn<bool>("mapOnly");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("map");
    QTest::addColumn<QString>("failureNames");
    QTest::newRow("single photo") << QList<QString>{frobisher().at(1)} << false << 0 << true
                                  << false << QString();
    QTest::newRow("bracket") << frobisher() << false << 0 << true << true << QString();
    QTest::newRow("bracket, map only") << frobisher() << true << 0 << false << true << QString();
    QTest::newRow("a frame missing")
        << QList<QString>{frobisher().at(0), QStringLiteral("/nonexistent/IMG_9999.jpg")} << false
        << int(LxHDRReadFailed) << false << false << "IMG_9999.jpg";
    QTest::newRow("no files") << QList<QString>() << false << int(LxHDRReadFailed) << false << false
                              << QString();
}

void TstAnalyse::results() {
    QFETCH(QList<QString>, files);
    QFETCH(bool, mapOnly);
    QFETCH(int, code);
    QFETCH(bool, image);
    QFETCH(bool, map);
    QFETCH(QString, failureNames);
    VELMORA_REQUIRE_TESTDATA(frobisher().at(0));
    LxAnalysisRequest request;
    request.files = files;
    request.radianceMapOnly = mapOnly;
    const LxAnalysisResult result = LxHDREngineController().analyse(request);
    QCOMPARE(result.code, code);
    QCOMPARE(!result.image.isNull(), image);
    QCOMPARE(!result.radianceMap.empty(), map);
    // The file list comes back unchanged in every row, failing ones included.
    QCOMPARE(result.files, files);
    if (image) {
        QCOMPARE(result.image.format(), QImage::Format_RGB888);
        QCOMPARE(result.image.width() % 4, 0);
        // The reference file must be one of the request's inputs.
        QVERIFY(files.contains(result.referenceFile));
    }
    // An empty expected name means the failure text must be empty as well.
    if (failureNames.isEmpty())
        QVERIFY2(result.failureText.isEmpty(), qPrintable(result.failureText));
    else
        QVERIFY2(result.failureText.contains(failureNames), qPrintable(result.failureText));
}

void TstAnalyse::progressInOrder() {
    VELMORA_REQUIRE_TESTDATA(frobisher().at(0));
    QList<Step> steps;
    LxAnalysisRequest request;
    request.files = frobisher();
    request.progress = [&](LxAnalysisStep step, int done, int total) {
        steps << Step{step, done, total};
    };
    QCOMPARE(LxHDREngineController().analyse(request).code, int(LxHDRSuccess));
    // For three frames, Decoding counts 0 to 3 of 3, and then Aligning, Merging and ToneMapping
    // are each reported once as 0 of 1; an extra, missing or reordered report fails the
    // comparison.
    const QList<Step> expected = {
        {LxAnalysisStep::Decoding, 0, 3},   {LxAnalysisStep::Decoding, 1, 3},
        {LxAnalysisStep::Decoding, 2, 3},   {LxAnalysisStep::Decoding, 3, 3},
        {LxAnalysisStep::Aligning, 0, 1},   {LxAnalysisStep::Merging, 0, 1},
        {LxAnalysisStep::ToneMapping, 0, 1}};
    QVERIFY(steps == expected);
}

// Each row names the step whose report raises the stop.
void TstAnalyse::cancelled_data() {
    QTest::addColumn<int>("stopAt"); // the step during which the stop comes
    QTest::newRow("while decoding") << int(LxAnalysisStep::Decoding);
    QTest::newRow("before aligning") << int(LxAnalysisStep::Aligning);
    QTest::newRow("before tone mapping") << int(LxAnalysisStep::ToneMapping);
}

void TstAnalyse::cancelled() {
    QFETCH(int, stopAt);
    VELMORA_REQUIRE_TESTDATA(frobisher().at(0));
    LxStopFlag stop;
    int reportsAfterStop = 0;
    LxAnalysisRequest request;
    request.files = frobisher();
    request.cancel = &stop;
    // The report that raises the stop is not counted, but any later one is, so a zero count means
    // the controller checks the flag before every further report.
    request.progress = [&](LxAnalysisStep step, int, int) {
        if (stop.stopRequested()) ++reportsAfterStop;
        if (int(step) == stopAt) stop.requestStop();
    };
    const LxAnalysisResult result = LxHDREngineController().analyse(request);
    // Stopping at any of the three points yields LxHDRCancelled with no image and no map.
    QCOMPARE(result.code, int(LxHDRCancelled));
    QVERIFY(result.image.isNull());
    QVERIFY(result.radianceMap.empty());
    QCOMPARE(reportsAfterStop, 0);
}

QTEST_GUILESS_MAIN(TstAnalyse)
#include "tst_analyse.moc"
