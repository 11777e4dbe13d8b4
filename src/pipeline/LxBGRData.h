#pragma once
#include <cstdint>

// 8-bit B-G-R interleaved image whose rows start on 4-byte boundaries, so it
// can be handed to libyuv and wrapped by cv::Mat without copying.
class LxBGRData {
public:
    LxBGRData() = default;
    // Wraps caller memory; never frees it.
    LxBGRData(uint8_t* data, int32_t width, int32_t height, int32_t pitch);
    virtual ~LxBGRData();
    LxBGRData(const LxBGRData&) = delete;
    LxBGRData& operator=(const LxBGRData&) = delete;

    // Deep, owning copy with the same geometry; null when memory runs out.
    virtual LxBGRData* clone() const;

    // Owning buffer of pitchFor(width) x height uninitialised bytes; null when
    // the size is not positive or memory runs out.
    static LxBGRData* bgrData(int32_t width, int32_t height);
    // 3 x width rounded up to a multiple of 4.
    static int32_t pitchFor(int32_t width) { return ((width * 24 + 31) / 32) * 4; }

    uint8_t* data = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t pitch = 0;
    bool ownsData = false;
};
