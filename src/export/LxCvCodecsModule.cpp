// The module LxCvCodecs loads: OpenCV's codecs behind two plain entry
// points, so no exception crosses the boundary.
#include <new>
#include <opencv2/imgcodecs.hpp>

#include "LxCvCodecs.h"

namespace {

// Turns call's bool into Done or Failed and turns each exception into a code. An OpenCV error
// copies its text into message when one is given. bad_alloc becomes OutOfMemory, and anything else
// becomes Failed, with message left unchanged.
template <class Call> int guarded(std::string* message, Call call) {
    try {
        return call() ? LxCvCodecs::Done : LxCvCodecs::Failed;
    } catch (const cv::Exception& e) {
        if (message) *message = e.err;
        return LxCvCodecs::Failed;
    } catch (const std::bad_alloc&) {
        return LxCvCodecs::OutOfMemory;
    } catch (...) {
        return LxCvCodecs::Failed;
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
velmoraCvEncode(const char* extension, const cv::Mat* image, const std::vector<int>* params,
                std::vector<uchar>* bytes, std::string* message) {
    // imencode fills *bytes. A false return without an exception gives Failed and leaves message
    // as it was.
    return guarded(message, [&] { return cv::imencode(extension, *image, *bytes, *params); });
}

// extern "C" keeps the symbol name unmangled, so the lookup by name can find it.
extern "C" __attribute__((visibility("default"))) int velmoraCvWrite(const std::string* path,
                                                                     const cv::Mat* image,
                                                                     const std::vector<int>* params,
                                                                     std::string* message) {
    return guarded(message, [&] { return cv::imwrite(*path, *image, *params); });
}
