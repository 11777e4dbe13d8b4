#pragma once
#include <cstdint>

// Packed Y0-U-Y1-V 4:2:2, the only layout the system uses.
constexpr uint32_t LX_PIXFMT_YUYV = 0x501;

// Planar image descriptor; its creator owns the plane memory (malloc/free).
struct LxOffscreen {
    uint32_t pixelFormat = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint8_t* planes[4] = {nullptr, nullptr, nullptr, nullptr};
    int32_t pitches[4] = {0, 0, 0, 0};
};
