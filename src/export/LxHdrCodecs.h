#pragma once
#include <QByteArray>
#include <QString>
#include <opencv2/core.hpp>

// The AVIF and JPEG XL encoders, loaded with the first HDR image written.
// Linked into the program, libavif, libjxl and the AV1 encoders they bring
// cost every start, a command line's too, about 15 ms of its 60.
namespace LxHdrCodecs {

enum Format { Avif = 0, JpegXl = 1 };
enum Status { Done = 0, Failed = 1, OutOfMemory = 2, Unavailable = 3 };

// `pq10` (CV_16UC3, 10-bit PQ codes, R, G, B; JPEG XL stretches them in
// place) encoded on `threads` threads with `exif` and, for JPEG XL, the
// intensity target `peak` into `bytes`. On Failed, `error` says why when
// the encoder did.
Status encode(Format format, cv::Mat& pq10, double peak, const QByteArray& exif, int threads,
              QByteArray* bytes, QString* error);

} // namespace LxHdrCodecs
