/*
 * Forwards OpenCV's encode and write calls to entry points in a module loaded at run time. The
 * first call of either function looks up both entries. A null entry turns a call into Unavailable.
 * Otherwise the module's int result is cast straight to Status, so both sides must number the
 * codes alike.
 */
#include "LxCvCodecs.h"

#include "LxModules.h"

namespace {

using EncodeCall = int (*)(const char*, const cv::Mat*, const std::vector<int>*,
                           std::vector<uchar>*, std::string*);
using WriteCall = int (*)(const std::string*, const cv::Mat*, const std::vector<int>*,
                          std::string*);

struct Module {
    EncodeCall encode = nullptr;
    WriteCall write = nullptr;
};

const Module& module() {
    // A function-local static is initialised only once, even when several threads make the first
    // call together. The lookup is never repeated, even after a failed one.
    static const Module loaded = [] {
        Module m;
        m.encode = reinterpret_cast<EncodeCall>(
            lxModuleEntry("velmora_cvcodecs.so", VELMORA_CVCODECS_BUILD_PATH, "velmoraCvEncode"));
        m.write = reinterpret_cast<WriteCall>(
            lxModuleEntry("velmora_cvcodecs.so", VELMORA_CVCODECS_BUILD_PATH, "velmoraCvWrite"));
        return m;
    }();
    return loaded;
}

} // namespace

namespace LxCvCodecs {

Status encode(const char* extension, const cv::Mat& image, const std::vector<int>& params,
              std::vector<uchar>& bytes, std::string* message) {
    // The image, params and bytes cross the boundary by address, as the entry point takes plain
    // pointers.
    const Module& m = module();
    if (!m.encode) return Unavailable;
    return Status(m.encode(extension, &image, &params, &bytes, message));
}

Status write(const std::string& path, const cv::Mat& image, const std::vector<int>& params,
             std::string* message) {
    const Module& m = module();
    if (!m.write) return Unavailable;
    return Status(m.write(&path, &image, &params, message));
}

} // namespace LxCvCodecs
