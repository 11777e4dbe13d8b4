// The preview the adjusting task shows first must look like the full result
// made small: every look on 2 MP crops of real photos, the preview at a
// quarter of the area against the full result reduced to its size.
#include <QtTest>
#include "velmoratestdata.h"

#include <QImageReader>
#include <cmath>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "LxAdjustingTask.h"
#include "LxEffect.h"

namespace {

constexpr int kCropWidth = 1632; // 1632 x 1224: 2 MP, 4:3
constexpr int kCropHeight = 1224;
// Below this the preview would show something the saved image does not: at
// 32 dB the typical difference is under 6.4 levels of 255.
constexpr double kMinimumPsnr = 32.0;
const char* const kPhotos[] = {"olympusEP3_museum_12MP.jpg", "vivoX90_phone_12MP_indoor.jpg",
                               "cactus_20MP_noexif.jpg"};

// The middle 2 MP of a photo, as the HDR step hands images over.
QImage centreCrop(const QString& name) {
    QImageReader reader(velmoraTestData(QStringLiteral("photos/") + name));
    reader.setAutoTransform(true);
    const QImage photo = reader.read();
    if (photo.width() < kCropWidth || photo.height() < kCropHeight) return QImage();
    return photo
        .copy((photo.width() - kCropWidth) / 2, (photo.height() - kCropHeight) / 2, kCropWidth,
              kCropHeight)
        .convertToFormat(QImage::Format_RGB888);
}

cv::Mat wrap(const QImage& image) {
    return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                   size_t(image.bytesPerLine()));
}

// PSNR over the three colour channels of two RGB32 images of one size.
double psnr(const QImage& a, const QImage& b) {
    cv::Mat x, y;
    cv::cvtColor(wrap(a), x, cv::COLOR_BGRA2BGR);
    cv::cvtColor(wrap(b), y, cv::COLOR_BGRA2BGR);
    return cv::PSNR(x, y);
}

} // namespace

class TstPreview : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void previewLooksLikeTheResultMadeSmall_data();
    void previewLooksLikeTheResultMadeSmall();

private:
    QMap<QString, QImage> crops;
};

void TstPreview::initTestCase() {
    for (const char* name : kPhotos) {
        const QImage crop = centreCrop(QLatin1String(name));
        if (!crop.isNull()) crops.insert(QLatin1String(name), crop);
    }
}

void TstPreview::previewLooksLikeTheResultMadeSmall_data() {
    QTest::addColumn<QString>("photo");
    QTest::addColumn<int>("look");
    for (const char* name : kPhotos)
        for (int look = 0; look < LxEffect::effectCount; ++look) {
            const QByteArray lookName(LxEffect::effectName(HDR_EFFECT(look)));
            QTest::addRow("%s, %s", name, lookName.constData())
                << QString::fromLatin1(name) << look;
        }
}

void TstPreview::previewLooksLikeTheResultMadeSmall() {
    QFETCH(QString, photo);
    QFETCH(int, look);
    VELMORA_REQUIRE_TESTDATA(velmoraTestData(QStringLiteral("photos/") + photo));
    const QImage crop = crops.value(photo);
    QVERIFY2(!crop.isNull(), "the photo is smaller than the 2 MP crop");

    LxAdjustingTask task(crop);
    task.setPreviewLongEdge(kCropWidth / 2);
    QCOMPARE(task.previewSize(), QSize(kCropWidth / 2, kCropHeight / 2));
    QImage images[2];
    connect(
        &task, &LxAdjustingTask::resultReady, this,
        [&images](const QImage& image, int stage) { images[stage] = image; }, Qt::DirectConnection);
    task.request(LxEffect::effect(HDR_EFFECT(look)), LX_CHANGE_TONE);
    QVERIFY(task.waitForIdle(300000));
    const QImage& preview = images[LxAdjustingTask::Preview];
    const QImage& full = images[LxAdjustingTask::Full];
    QCOMPARE(preview.size(), task.previewSize());
    QCOMPARE(full.size(), crop.size());

    // The full result made small the way the preview's photo was: by the
    // mean of each preview pixel's footprint.
    QImage small(preview.size(), full.format());
    cv::Mat to = wrap(small);
    cv::resize(wrap(full), to, to.size(), 0, 0, cv::INTER_AREA);
    const double db = psnr(preview, small);
    qInfo("%.2f dB", db);
    QVERIFY2(db >= kMinimumPsnr, qPrintable(QStringLiteral("%1 dB").arg(db, 0, 'f', 2)));
}

QTEST_GUILESS_MAIN(TstPreview)
#include "tst_preview.moc"
