/*
 * Resolves the HDR encoder's entry point on the first encode and forwards each call to it, passing
 * the format as an int and every object by address.
 */
#include "LxHdrCodecs.h"

#include "LxModules.h"

namespace LxHdrCodecs {

Status encode(Format format, cv::Mat& pq10, double peak, const QByteArray& exif, int threads,
              QByteArray* bytes, QString* error) {
    using EncodeCall =
        int (*)(int, cv::Mat*, double, const QByteArray*, int, QByteArray*, QString*);
    // Looked up once. A missing entry stays null for the rest of the run.
    static const auto call = reinterpret_cast<EncodeCall>(
        lxModuleEntry("velmora_hdrcodecs.so", VELMORA_HDRCODECS_BUILD_PATH, "velmoraHdrEncode"));
    if (!call) return Unavailable;
    return Status(call(int(format), &pq10, peak, &exif, threads, bytes, error));
}

} // namespace LxHdrCodecs
