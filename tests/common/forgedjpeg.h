#pragma once
// JPEG files whose frame header claims another size than their data holds:
// what a damaged card or a decompression bomb looks like to a decoder.
#include <QByteArray>

// `jpeg` with the size of its first frame header (SOF0-SOF3) set to
// width x height; empty when it has none.
inline QByteArray withFrameSize(QByteArray jpeg, int width, int height) {
    for (qsizetype at = 2; at + 9 < jpeg.size();) {
        if (uchar(jpeg[at]) != 0xFF) return {};
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker >= 0xC0 && marker <= 0xC3) {
            jpeg[at + 5] = char(height >> 8);
            jpeg[at + 6] = char(height & 0xFF);
            jpeg[at + 7] = char(width >> 8);
            jpeg[at + 8] = char(width & 0xFF);
            return jpeg;
        }
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    }
    return {};
}
