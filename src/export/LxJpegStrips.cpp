#include "LxJpegStrips.h"

#include "LxThreadBudget.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>
#include <algorithm>
#include <atomic>
#include <opencv2/core/utility.hpp>
#include <vector>

namespace {

// Strip heights are a multiple of this: a whole number of MCU rows for
// every sampling joined here (MCUs 8 or 16 pixels high).
constexpr int kRowUnit = 16;
// A restart interval is a 16-bit count of MCUs.
constexpr int kMaxInterval = 65535;
// Bytes for a stream's headers, and for the tags the joined stream is
// given afterwards, so that they go in without copying the stream.
constexpr qsizetype kHeaderRoom = qsizetype(256) << 10;

// One strip's stream and where its parts lie.
struct Stream {
    QByteArray bytes;
    int heightField = -1; // the frame header's image height
    int scan = -1;        // the start-of-scan marker
    int coded = -1;       // the first byte of entropy-coded data
    int mcuWidth = 0, mcuHeight = 0;
};

int bigEndian16(const QByteArray& b, int at) {
    return (uchar(b[at]) << 8) | uchar(b[at + 1]);
}

// The frame header of a baseline three-component frame with sampling of at
// most 2 x 2; false for any other.
bool readFrameHeader(const QByteArray& b, int at, int length, Stream& s) {
    const int components = uchar(b[at + 9]);
    if (components != 3 || length != 8 + 3 * components) return false;
    int h = 1, v = 1;
    for (int k = 0; k < components; ++k) {
        const int factors = uchar(b[at + 11 + 3 * k]);
        h = std::max(h, factors >> 4), v = std::max(v, factors & 15);
    }
    if (h > 2 || v > 2) return false;
    s.heightField = at + 5;
    s.mcuWidth = 8 * h, s.mcuHeight = 8 * v;
    return true;
}

// True when the coded data holds no marker but the final end of image: one
// scan, no restart markers.
bool singleScan(const QByteArray& b, int from) {
    const char* p = b.constData();
    const int end = int(b.size()) - 2;
    for (int i = from; i < end; ++i)
        if (uchar(p[i]) == 0xFF && uchar(p[i + 1]) != 0x00) return false;
    return true;
}

// Finds the parts of a baseline stream with one interleaved scan of three
// components and no restart interval, as the writer makes it; false for
// anything else.
bool parse(Stream& s) {
    const QByteArray& b = s.bytes;
    const int n = int(b.size());
    if (n < 8 || uchar(b[0]) != 0xFF || uchar(b[1]) != 0xD8) return false;
    if (uchar(b[n - 2]) != 0xFF || uchar(b[n - 1]) != 0xD9) return false;
    for (int i = 2; i + 4 <= n;) {
        if (uchar(b[i]) != 0xFF) return false;
        const int marker = uchar(b[i + 1]), length = bigEndian16(b, i + 2);
        if (length < 2 || i + 2 + length > n) return false;
        const bool otherFrame =
            marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (marker == 0xDD || otherFrame) return false; // restarts already, or not baseline
        if (marker == 0xC0 && !readFrameHeader(b, i, length, s)) return false;
        if (marker == 0xDA) {
            if (s.heightField < 0 || uchar(b[i + 4]) != 3) return false;
            s.scan = i;
            s.coded = i + 2 + length;
            return s.coded <= n - 2 && singleScan(b, s.coded);
        }
        i += 2 + length;
    }
    return false;
}

// Rows [y0, y0 + rows) of `image` as a JPEG stream, as the writer makes it.
bool encodeStrip(const QImage& image, int y0, int rows, int quality, QByteArray* out) {
    QImage strip(image.constScanLine(y0), image.width(), rows, image.bytesPerLine(),
                 image.format());
    // What the writer puts in the headers, as for the whole image.
    strip.setDotsPerMeterX(image.dotsPerMeterX());
    strip.setDotsPerMeterY(image.dotsPerMeterY());
    strip.setColorSpace(image.colorSpace());
    for (const QString& key : image.textKeys())
        strip.setText(key, image.text(key));
    // Room for the strip as raw pixels, more than its code will take: a
    // buffer that grows is copied each time, and pages never written cost
    // nothing.
    out->reserve(qsizetype(rows) * image.width() * 3 + kHeaderRoom);
    QBuffer buffer(out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    return writer.write(strip);
}

// The strips' headers agree but for the height, as one writer's settings
// for one image make them.
bool sameHeaders(const Stream& a, const Stream& b) {
    if (a.scan != b.scan || a.coded != b.coded || a.heightField != b.heightField) return false;
    QByteArray header = b.bytes.left(b.coded);
    header[b.heightField] = a.bytes[a.heightField];
    header[b.heightField + 1] = a.bytes[a.heightField + 1];
    return header == a.bytes.left(a.coded);
}

// The strips as one stream: the first strip's headers with the whole
// height and a restart interval of one strip, then each strip's coded data
// after a restart marker.
QByteArray join(const std::vector<Stream>& strips, int height, int interval) {
    const Stream& first = strips.front();
    qsizetype size = first.coded + 8;
    for (const Stream& s : strips)
        size += s.bytes.size() - s.coded;
    QByteArray joined;
    joined.reserve(size + kHeaderRoom);
    joined.append(first.bytes.constData(), first.scan);
    joined[first.heightField] = char(height >> 8);
    joined[first.heightField + 1] = char(height & 0xFF);
    const char restartInterval[] = {char(0xFF), char(0xDD),          0,
                                    4,          char(interval >> 8), char(interval & 0xFF)};
    joined.append(restartInterval, sizeof(restartInterval));
    joined.append(first.bytes.constData() + first.scan, first.coded - first.scan);
    for (size_t k = 0; k < strips.size(); ++k) {
        if (k > 0) {
            const char restart[] = {char(0xFF), char(0xD0 + (k - 1) % 8)};
            joined.append(restart, 2);
        }
        const Stream& s = strips[k];
        joined.append(s.bytes.constData() + s.coded, s.bytes.size() - 2 - s.coded);
    }
    joined.append("\xFF\xD9", 2);
    return joined;
}

} // namespace

bool lxEncodeJpegInStrips(const QImage& image, int quality, QByteArray* out) {
    const int width = image.width(), height = image.height();
    const int threads = lxThreadBudget();
    if (threads < 2 || qint64(width) * height < kLxJpegStripMinPixels || height > 65535)
        return false;
    if (image.format() != QImage::Format_RGB888 && image.format() != QImage::Format_RGB32)
        return false;
    // Sized so that even 8 x 8 MCUs keep a strip within one restart interval.
    const int mcusPerRowAtMost = (width + 7) / 8;
    const int rowsAtMost = kMaxInterval / mcusPerRowAtMost * 8 / kRowUnit * kRowUnit;
    if (rowsAtMost < kRowUnit) return false;
    // As many strips as the interval needs, rounded up to keep every core busy.
    int count = (height + rowsAtMost - 1) / rowsAtMost;
    count = (count + threads - 1) / threads * threads;
    const int rows = ((height + count - 1) / count + kRowUnit - 1) / kRowUnit * kRowUnit;
    if (rows >= height) return false;
    count = (height + rows - 1) / rows;
    std::vector<Stream> strips(static_cast<size_t>(count));
    std::atomic<bool> ok{true};
    cv::parallel_for_(cv::Range(0, count), [&](const cv::Range& r) {
        for (int k = r.start; k < r.end && ok; ++k) {
            Stream& s = strips[size_t(k)];
            const int y0 = k * rows;
            if (!encodeStrip(image, y0, std::min(rows, height - y0), quality, &s.bytes) ||
                !parse(s))
                ok = false;
        }
    });
    if (!ok) return false;
    for (const Stream& s : strips)
        if (!sameHeaders(strips.front(), s)) return false;
    const Stream& first = strips.front();
    const int mcusPerRow = (width + first.mcuWidth - 1) / first.mcuWidth;
    *out = join(strips, height, mcusPerRow * (rows / first.mcuHeight));
    return true;
}
