#pragma once
#include <cstdint>

// Internal image format code (bit field):
//   bits 0-3 channels, 4-7 bytes per sample, 8 signed sample, 24-27 channel-order variant,
//   28 planar, 29-31 chroma subsampling class (0x20000000 horizontal 2:1, 0x40000000 both).
enum : uint32_t {
    SLD_FMT_YUV444 = 0x00000013,     // packed Y U V
    SLD_FMT_YUYV = 0x20000013,       // packed 4:2:2, Y0 U Y1 V
    SLD_FMT_UYVY = 0x21000013,       // packed 4:2:2, U Y0 V Y1
    SLD_FMT_I420 = 0x50000013,       // planar 4:2:0
    SLD_FMT_NV12 = 0x51000013,       // semi-planar 4:2:0, U/V interleaved
    SLD_FMT_NV21 = 0x52800013,       // semi-planar 4:2:0, V/U interleaved
    SLD_TYPE_U8 = 0x10,              // unsigned 8-bit sample (Gaussian levels)
    SLD_TYPE_I8 = 0x110,             // signed 8-bit sample (detail levels)
    SLD_FMT_CLASS_MASK = 0xE0000000, // subsampling class
    SLD_FMT_CLASS_H = 0x20000000,
    SLD_FMT_CLASS_HV = 0x40000000,
    SLD_FMT_PLANAR = 0x10000000,
};

// Image descriptor of the denoiser; pitches count samples, not bytes.
struct SLDImg {
    int32_t width;
    int32_t height;
    uint32_t format;
    int32_t pitches[4];
    uint8_t* buffer;    // packed image, or start of a contiguous planar buffer
    uint8_t* planes[3]; // planar image
};

inline int SLDFmtChannels(uint32_t fmt) {
    return int(fmt & 0xF);
}
inline int SLDFmtBytes(uint32_t fmt) {
    return int((fmt >> 4) & 0xF);
}
inline bool SLDFmtIsPlanar(uint32_t fmt) {
    return (fmt & SLD_FMT_PLANAR) != 0;
}
// Y0-U-Y1-V class: packed or planar 2:1 horizontal with variant 0.
inline bool SLDFmtIsYUYVClass(uint32_t fmt) {
    return (fmt & 0xEF000000u) == 0x20000000u;
}
// Chroma subsampling shifts as the pyramid sees them (the Y0-U-Y1-V class counts as 2:1/2:1).
inline int SLDFmtChromaShiftX(uint32_t fmt) {
    return ((fmt & SLD_FMT_CLASS_MASK) != 0 || SLDFmtIsYUYVClass(fmt)) ? 1 : 0;
}
inline int SLDFmtChromaShiftY(uint32_t fmt) {
    return ((fmt & SLD_FMT_CLASS_MASK) == SLD_FMT_CLASS_HV || SLDFmtIsYUYVClass(fmt)) ? 1 : 0;
}
// Chroma shares of a tile's pyramid memory in halves: 4 without subsampling (two full
// planes), 2 for the 2:1-horizontal class, 1 for 2:1/2:1 and the Y0-U-Y1-V class.
inline int SLDFmtChromaHalves(uint32_t fmt) {
    return 4 >> (SLDFmtChromaShiftX(fmt) + SLDFmtChromaShiftY(fmt));
}
