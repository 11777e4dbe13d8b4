// The looks that use the heavy filters, through the whole tone chain, against
// the same chain with OpenCV's photo-module calls; and a superseded chain
// stopping.
#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <opencv2/imgcodecs.hpp>

#include "LxBGRData.h"
#include "LxCVEngine.h"
#include "LxEffect.h"
#include "LxStopFlag.h"
#include "lookfidelity.h"
#include "velmoratestdata.h"
#include "velmoratestmain.h"

namespace {

// A centred crop of about 0.6 MP of a test photo; empty when absent.
cv::Mat photoCrop(const QString& name) {
    const cv::Mat photo = cv::imread(velmoraTestData("photos/" + name).toStdString());
    if (photo.empty()) return photo;
    const int w = std::min(photo.cols, 900), h = std::min(photo.rows, 660);
    return photo(cv::Rect((photo.cols - w) / 2, (photo.rows - h) / 2, w, h)).clone();
}

// The tone chain of one look on photo, with our looks or OpenCV's.
cv::Mat tone(cv::Mat& photo, HDR_EFFECT look, LxCVEngine::Looks looks) {
    LxBGRData image(photo.data, photo.cols, photo.rows, int(photo.step));
    LxCVEngine engine;
    engine.setImage(&image);
    engine.setEngineParam(LxEffect::effect(look).cvParam);
    engine.setLooks(looks);
    cv::Mat out(photo.size(), CV_8UC3);
    engine.runEngine(photo, out);
    return out;
}

} // namespace

class TstLooks : public QObject {
    Q_OBJECT
private slots:
    void chainMatchesReference_data();
    void chainMatchesReference();
    void stoppedChainReturnsEarly();
};

void TstLooks::chainMatchesReference_data() {
    QTest::addColumn<int>("look");
    QTest::addColumn<QString>("photo");
    const HDR_EFFECT looks[] = {SuperNature, Painterly, SuperBlackWhite};
    const char* photos[] = {"olympusEP3_museum_12MP.jpg", "vivoX90_phone_12MP_indoor.jpg",
                            "cactus_20MP_noexif.jpg"};
    for (HDR_EFFECT look : looks) {
        // Each of the three switches on at least one heavy filter.
        const LxCVParameters p = LxEffect::effect(look).cvParam;
        QVERIFY(p.detailEnhance || p.edgePreserve || p.colorDenoise);
        for (const char* photo : photos)
            QTest::addRow("%s/%s", LxEffect::effectName(look), photo)
                << int(look) << QString(photo);
    }
}

// CLAHE, equalisers and curves run before and after the filters, so a small
// difference could grow along the chain; the bound holds at its end.
void TstLooks::chainMatchesReference() {
    QFETCH(int, look);
    QFETCH(QString, photo);
    VELMORA_REQUIRE_TESTDATA(velmoraTestData("photos/" + photo));
    cv::Mat crop = photoCrop(photo);
    QVERIFY(!crop.empty());
    const cv::Mat ours = tone(crop, HDR_EFFECT(look), LxCVEngine::Looks::Own);
    const cv::Mat reference = tone(crop, HDR_EFFECT(look), LxCVEngine::Looks::OpenCVReference);
    VELMORA_COMPARE_LOOK(ours, reference, QTest::currentDataTag());
}

// A flag raised before the run, or from the adjusting task while the
// denoising runs, ends runEngine early with false.
void TstLooks::stoppedChainReturnsEarly() {
    cv::Mat photo(1200, 1600, CV_8UC3);
    cv::randu(photo, cv::Scalar::all(0), cv::Scalar::all(256));
    LxCVEngine engine;
    LxCVParameters p;
    p.detailEnhance = p.edgePreserve = p.colorDenoise = true;
    engine.setEngineParam(p);
    cv::Mat out(photo.size(), CV_8UC3);

    LxStopFlag before;
    before.requestStop();
    QVERIFY(!engine.runEngine(photo, out, &before));

    LxStopFlag during;
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> raisedAt{0};
    std::thread raiser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        raisedAt = clock.elapsed();
        during.requestStop();
    });
    const bool finished = engine.runEngine(photo, out, &during);
    const qint64 endedAt = clock.elapsed();
    raiser.join();
    QVERIFY(!finished);
    QVERIFY2(endedAt - raisedAt < 1000, qPrintable(QString::number(endedAt - raisedAt)));
}

VELMORA_TEST_MAIN(TstLooks)
#include "tst_looks.moc"
