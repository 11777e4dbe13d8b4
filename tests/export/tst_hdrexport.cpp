#include <QtTest>

#include "LxHDREngineController.h"
#include "LxHdrExport.h"
#include "LxMetadata.h"
#include "velmoratestdata.h"
#include "velmoratestmain.h"

#include <QTemporaryDir>
#include <avif/avif.h>
#include <jxl/decode.h>
#include <opencv2/imgproc.hpp>
#include <memory>
#include <unistd.h>

using namespace LxHdrMapping;

namespace {
// A file as the reference decoders (libavif with dav1d or libaom, libjxl)
// give it back.
struct Decoded {
    int width = 0, height = 0, depth = 0;
    QString signal;               // the colour signalling, as text
    double intensityTarget = 0.0; // JPEG XL only
    cv::Mat pq;                   // PQ signal 0..1, R, G, B, CV_32FC3
    QString error;
};

Decoded decodeAvif(const QByteArray& bytes) {
    Decoded out;
    std::unique_ptr<avifDecoder, void (*)(avifDecoder*)> decoder(avifDecoderCreate(),
                                                                 avifDecoderDestroy);
    std::unique_ptr<avifImage, void (*)(avifImage*)> image(avifImageCreateEmpty(),
                                                           avifImageDestroy);
    const avifResult read =
        avifDecoderReadMemory(decoder.get(), image.get(),
                              reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size());
    if (read != AVIF_RESULT_OK) {
        out.error = QString::fromUtf8(avifResultToString(read));
        return out;
    }
    out.width = int(image->width);
    out.height = int(image->height);
    out.depth = int(image->depth);
    out.signal = QStringLiteral("cicp %1/%2/%3 %4 %5")
                     .arg(image->colorPrimaries)
                     .arg(image->transferCharacteristics)
                     .arg(image->matrixCoefficients)
                     .arg(image->yuvRange == AVIF_RANGE_FULL ? "full" : "limited")
                     .arg(image->yuvFormat == AVIF_PIXEL_FORMAT_YUV420 ? "4:2:0" : "other");
    cv::Mat codes(out.height, out.width, CV_16UC3);
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, image.get());
    rgb.format = AVIF_RGB_FORMAT_RGB;
    rgb.depth = 10;
    rgb.pixels = codes.data;
    rgb.rowBytes = uint32_t(codes.step[0]);
    if (avifImageYUVToRGB(image.get(), &rgb) != AVIF_RESULT_OK) {
        out.error = QStringLiteral("YUV to RGB failed");
        return out;
    }
    codes.convertTo(out.pq, CV_32F, 1.0 / 1023.0);
    return out;
}

Decoded decodeJxl(const QByteArray& bytes) {
    Decoded out;
    std::unique_ptr<JxlDecoder, void (*)(JxlDecoder*)> decoder(JxlDecoderCreate(nullptr),
                                                               JxlDecoderDestroy);
    JxlDecoderSubscribeEvents(decoder.get(),
                              JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE);
    JxlDecoderSetInput(decoder.get(), reinterpret_cast<const uint8_t*>(bytes.constData()),
                       size_t(bytes.size()));
    JxlDecoderCloseInput(decoder.get());
    const JxlPixelFormat format = {3, JXL_TYPE_FLOAT, JXL_NATIVE_ENDIAN, 0};
    for (;;) {
        const JxlDecoderStatus status = JxlDecoderProcessInput(decoder.get());
        if (status == JXL_DEC_BASIC_INFO) {
            JxlBasicInfo info;
            JxlDecoderGetBasicInfo(decoder.get(), &info);
            out.width = int(info.xsize);
            out.height = int(info.ysize);
            out.depth = int(info.bits_per_sample);
            out.intensityTarget = info.intensity_target;
            out.pq.create(out.height, out.width, CV_32FC3);
        } else if (status == JXL_DEC_COLOR_ENCODING) {
            JxlColorEncoding colour;
            if (JxlDecoderGetColorAsEncodedProfile(decoder.get(), nullptr,
                                                   JXL_COLOR_PROFILE_TARGET_DATA,
                                                   &colour) == JXL_DEC_SUCCESS)
                out.signal =
                    QStringLiteral("%1 %2")
                        .arg(colour.primaries == JXL_PRIMARIES_2100 ? "bt2100" : "other")
                        .arg(colour.transfer_function == JXL_TRANSFER_FUNCTION_PQ ? "pq" : "other");
        } else if (status == JXL_DEC_NEED_IMAGE_OUT_BUFFER) {
            JxlDecoderSetImageOutBuffer(decoder.get(), &format, out.pq.data,
                                        out.pq.total() * out.pq.elemSize());
        } else if (status == JXL_DEC_SUCCESS) {
            return out;
        } else if (status != JXL_DEC_FULL_IMAGE) {
            out.error = QStringLiteral("decoder status %1").arg(int(status));
            return out;
        }
    }
}

// PQ signal of the BT.2020 luminance of each pixel.
cv::Mat pqLuma(const cv::Mat& pq) {
    cv::Mat luma(pq.size(), CV_32F);
    for (int y = 0; y < pq.rows; ++y)
        for (int x = 0; x < pq.cols; ++x) {
            const cv::Vec3f s = pq.at<cv::Vec3f>(y, x);
            const double light =
                0.2627 * pqDecode(s[0]) + 0.6780 * pqDecode(s[1]) + 0.0593 * pqDecode(s[2]);
            luma.at<float>(y, x) = float(pqEncode(light));
        }
    return luma;
}

double percentile(const cv::Mat& values, double q) {
    std::vector<float> all(values.begin<float>(), values.end<float>());
    std::nth_element(all.begin(), all.begin() + ptrdiff_t(q * (all.size() - 1)), all.end());
    return all[size_t(q * (all.size() - 1))];
}

QStringList frobisher() {
    const QString dir = velmoraTestData(QStringLiteral("brackets/frobisher_tripod_3/"));
    return {dir + "IMG_2600.jpg", dir + "IMG_2601.jpg", dir + "IMG_2602.jpg"};
}
} // namespace

// HDR images written and read back by the libraries' own decoders, and
// the writes that must fail without leaving anything behind.
class TstHdrExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void realSetRoundTrip_data();
    void realSetRoundTrip();
    void refusals_data();
    void refusals();

private:
    LxAnalysisResult m_merge;
};

void TstHdrExport::initTestCase() {
    if (!QFileInfo::exists(frobisher().first())) return;
    LxAnalysisRequest request;
    request.files = frobisher();
    m_merge = LxHDREngineController().analyse(request);
    QCOMPARE(m_merge.code, int(LxHDRSuccess));
}

void TstHdrExport::realSetRoundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<double>("peak");
    QTest::newRow("avif") << "frobisher.avif"
                          << "cicp 9/16/9 full 4:2:0" << 1000.0;
    QTest::newRow("jpeg xl") << "frobisher.jxl"
                             << "bt2100 pq" << 1000.0;
    QTest::newRow("jpeg xl, peak 4000") << "frobisher.jxl"
                                        << "bt2100 pq" << 4000.0;
}

// frobisher_tripod_3: a room whose lamps and window are clipped even in the
// shortest frame. Read back, the file has the map's size, 10 bits and the
// HDR signalling; what no frame could hold is its brightest part, and its
// brightness follows the 8-bit result.
void TstHdrExport::realSetRoundTrip() {
    QFETCH(QString, name);
    QFETCH(QString, signal);
    QFETCH(double, peak);
    VELMORA_REQUIRE_TESTDATA(frobisher().first());
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    LxHdrExportOptions options;
    options.peak = peak;
    options.referenceMedian = medianLinearLuminance(m_merge.image);
    options.metadataSource = m_merge.referenceFile;
    options.sourceFiles = m_merge.files;
    options.imageId = QStringLiteral("0123456789abcdef0123456789abcdef");
    QString error;
    QVERIFY2(LxHdrExport::write(m_merge.radianceMap, path, options, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const Decoded decoded = name.endsWith(".avif") ? decodeAvif(bytes) : decodeJxl(bytes);
    QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
    QCOMPARE(decoded.width, m_merge.radianceMap.cols);
    QCOMPARE(decoded.height, m_merge.radianceMap.rows);
    QCOMPARE(decoded.depth, 10);
    QCOMPARE(decoded.signal, signal);
    if (name.endsWith(".jxl")) QCOMPARE(decoded.intensityTarget, peak);

    // The picture survives its coding: against the codes that went in, 46 dB
    // (AVIF) and 52 dB (JPEG XL) here; a swapped channel or a wrong matrix
    // falls far below 40.
    {
        const Curve curve = curveFor(m_merge.radianceMap, options.referenceMedian, peak);
        cv::Mat expected;
        toPq10(m_merge.radianceMap, curve).convertTo(expected, CV_32F, 1.0 / 1023.0);
        const double psnr = cv::PSNR(expected, decoded.pq, 1.0);
        QVERIFY2(psnr > 40.0, qPrintable(QStringLiteral("PSNR %1 dB").arg(psnr)));
    }

    // The EXIF of the reference frame and the set identifier, as Exiv2
    // reads them back (batch reruns look for the identifier).
    QCOMPARE(LxMetadata::imageId(path), options.imageId);
    QVERIFY(LxMetadata::captureInfo(path).camera.contains(QLatin1String("Canon")));

    // Clipped in every frame, a few pixels in from its edge (the aligner
    // may have cropped the map by a few pixels and 4:2:0 blurs the colour).
    cv::Mat clipped(m_merge.radianceMap.size(), CV_8U, cv::Scalar(255));
    for (const QString& frame : frobisher()) {
        const QImage image = QImage(frame).convertToFormat(QImage::Format_RGB888);
        for (int y = 0; y < clipped.rows; ++y)
            for (int x = 0; x < clipped.cols; ++x) {
                const QRgb p =
                    image.pixel(std::min(x, image.width() - 1), std::min(y, image.height() - 1));
                if (std::max({qRed(p), qGreen(p), qBlue(p)}) < 250) clipped.at<uchar>(y, x) = 0;
            }
    }
    cv::erode(clipped, clipped, cv::Mat(), cv::Point(-1, -1), 4);
    const double share = cv::countNonZero(clipped) / double(clipped.total());
    QVERIFY2(share > 0.0005, qPrintable(QStringLiteral("clipped share %1").arg(share)));
    const cv::Mat luma = pqLuma(decoded.pq);
    const double clippedMean = cv::mean(luma, clipped)[0];
    // What no frame held is the brightest part: at the level of the top
    // percent of the picture and of the peak, each within 0.02 PQ (lossy
    // coding, and a rim where the frames read 250-254 rather than their
    // ceiling).
    QVERIFY2(clippedMean >= percentile(luma, 0.99) - 0.02 && clippedMean > pqEncode(peak) - 0.02,
             qPrintable(QStringLiteral("clipped %1, 99th percentile %2, peak %3")
                            .arg(clippedMean)
                            .arg(percentile(luma, 0.99))
                            .arg(pqEncode(peak))));

    // The 8-bit result's mean, its linear luminance taken at 203 cd/m² for
    // white, in PQ. The two share their median by design; the HDR picture's
    // highlights lift its mean a little (0.012 PQ at a peak of 1000, 0.021
    // at 4000), while a scale one stop off would move it by 0.07.
    cv::Mat eightBit(m_merge.image.height(), m_merge.image.width(), CV_32F);
    for (int y = 0; y < eightBit.rows; ++y)
        for (int x = 0; x < eightBit.cols; ++x) {
            const QColor c = m_merge.image.pixelColor(x, y);
            auto linear = [](double v) {
                return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            const double y8 = 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) +
                              0.0722 * linear(c.blueF());
            eightBit.at<float>(y, x) = float(pqEncode(203.0 * y8));
        }
    const double hdrMean = cv::mean(luma)[0], eightBitMean = cv::mean(eightBit)[0];
    QVERIFY2(std::abs(hdrMean - eightBitMean) < 0.03,
             qPrintable(
                 QStringLiteral("mean %1, 8-bit mean maps to %2").arg(hdrMean).arg(eightBitMean)));
}

void TstHdrExport::refusals_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<double>("peak");
    QTest::addColumn<QString>("message");
    QTest::newRow("folder missing") << "gone/out.avif" << 1000.0 << "out.avif";
    QTest::newRow("one of the photos") << "photo.avif" << 1000.0 << "photo.avif";
    QTest::newRow("peak too low") << "out.jxl" << 399.0 << "between 400 and 10000";
    QTest::newRow("not an HDR format") << "out.png" << 1000.0 << "AVIF (.avif) or JPEG XL";
    QTest::newRow("folder locked") << "locked/out.jxl" << 1000.0 << "out.jxl";
}

// Each write fails with a message naming the cause, and nothing is left in
// the folder: no result, no temporary file, the photo untouched.
void TstHdrExport::refusals() {
    QFETCH(QString, target);
    QFETCH(double, peak);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("locked"));
    QVERIFY(QFile::setPermissions(dir.filePath("locked"),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (target.startsWith("locked") && ::geteuid() == 0)
        QSKIP("running as root: a locked folder takes files all the same");
    const QByteArray photo("a photo that happens to be named .avif");
    {
        QFile file(dir.filePath("photo.avif"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(photo);
    }
    cv::Mat map(48, 64, CV_32FC3);
    cv::randu(map, 0.0f, 50.0f);
    LxHdrExportOptions options;
    options.peak = peak;
    options.sourceFiles = {dir.filePath("photo.avif")};
    QString error;
    QVERIFY(!LxHdrExport::write(map, dir.filePath(target), options, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QDir folder(dir.path());
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"locked", "photo.avif"}));
    QCOMPARE(QDir(dir.filePath("locked")).entryList(QDir::Files | QDir::Hidden), QStringList());
    QFile file(dir.filePath("photo.avif"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), photo);
}

VELMORA_TEST_MAIN(TstHdrExport)
#include "tst_hdrexport.moc"
