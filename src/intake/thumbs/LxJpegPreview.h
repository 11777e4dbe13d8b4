#pragma once
#include <QImage>
#include <QSize>
#include <QString>

// Fast thumbnails of progressive JPEGs. Their first scans carry the DC
// coefficient of every 8 x 8 block, which is all an eighth-scale decode
// needs; reading just those scans skips most of the file instead of
// entropy-decoding all of it as a scaled decode of the whole image must.
class LxJpegPreview {
public:
    // The photo fitted into `bound` (keeping its aspect ratio) in its stored
    // orientation, as RGB32; null when the file is not a progressive JPEG,
    // is too small for an eighth-scale preview to cover `bound`, or cannot be
    // decoded this way. Callers then fall back to the ordinary reader.
    static QImage decode(const QString& path, const QSize& bound);
};
