#include "LxCvCodecs.h"

#include <dlfcn.h>
#include <limits.h>
#include <mutex>
#include <unistd.h>

namespace {

using EncodeCall = int (*)(const char*, const cv::Mat*, const std::vector<int>*,
                           std::vector<uchar>*, std::string*);
using WriteCall = int (*)(const std::string*, const cv::Mat*, const std::vector<int>*,
                          std::string*);

struct Module {
    EncodeCall encode = nullptr;
    WriteCall write = nullptr;
};

// The installed module (lib/velmora-hdr beside the program's bin), else the
// one the build tree made.
const Module& module() {
    static Module loaded;
    static std::once_flag once;
    std::call_once(once, [] {
        std::vector<std::string> candidates;
        char self[PATH_MAX];
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        if (n > 0) {
            std::string dir(self, size_t(n));
            dir.erase(dir.find_last_of('/') + 1);
            candidates.push_back(dir + VELMORA_CVCODECS_INSTALL_DIR "/velmora_cvcodecs.so");
        }
        candidates.push_back(VELMORA_CVCODECS_BUILD_PATH);
        for (const std::string& path : candidates) {
            void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) continue;
            loaded.encode = reinterpret_cast<EncodeCall>(dlsym(handle, "velmoraCvEncode"));
            loaded.write = reinterpret_cast<WriteCall>(dlsym(handle, "velmoraCvWrite"));
            if (loaded.encode && loaded.write) return; // kept loaded for the process
            loaded = Module();
            dlclose(handle);
        }
    });
    return loaded;
}

} // namespace

namespace LxCvCodecs {

Status encode(const char* extension, const cv::Mat& image, const std::vector<int>& params,
              std::vector<uchar>& bytes, std::string* message) {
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
