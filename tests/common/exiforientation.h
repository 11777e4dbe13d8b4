#pragma once
// JPEG files whose EXIF asks for one of the eight orientations.
#include <QByteArray>

// A minimal EXIF segment (big-endian TIFF, one IFD entry) carrying an
// orientation, to put right after a JPEG's SOI marker.
inline QByteArray exifOrientation(quint16 orientation) {
    QByteArray tiff("MM\0*\0\0\0\x08", 8);
    const char ifd[] = {0,    1, // one entry
                        0x01, 0x12,
                        0,    3,
                        0,    0,
                        0,    1, // orientation, SHORT, count 1
                        0,    char(orientation),
                        0,    0, // value, padded
                        0,    0,
                        0,    0}; // no next IFD
    tiff.append(ifd, sizeof(ifd));
    QByteArray app1("Exif\0\0", 6);
    app1 += tiff;
    const int length = app1.size() + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    return segment + app1;
}

// `jpeg` with an EXIF orientation.
inline QByteArray withOrientation(const QByteArray& jpeg, quint16 orientation) {
    return jpeg.left(2) + exifOrientation(orientation) + jpeg.mid(2);
}
