/*
 * Holds pixel rows a byte pitch apart, either borrowing memory or owning a malloc'd block that is
 * freed on destruction.
 */
#include "LxBGRData.h"

#include <cstdlib>
#include <cstring>

LxBGRData::LxBGRData(uint8_t* d, int32_t w, int32_t h, int32_t p)
    : data(d), width(w), height(h), pitch(p), ownsData(false) {}

LxBGRData::~LxBGRData() {
    if (ownsData) std::free(data);
    data = nullptr;
}

LxBGRData* LxBGRData::clone() const {
    const size_t bytes = size_t(pitch) * size_t(height);
    // A zero-byte image still gets a one-byte owned block, so clone returns null only when
    // allocation fails.
    auto* copy = static_cast<uint8_t*>(std::malloc(bytes ? bytes : 1));
    if (!copy) return nullptr;
    if (data && bytes) std::memcpy(copy, data, bytes);
    auto* result = new LxBGRData(copy, width, height, pitch);
    result->ownsData = true;
    return result;
}

LxBGRData* LxBGRData::bgrData(int32_t w, int32_t h) {
    // Non-positive sizes and widths over the bound return null before anything is allocated.
    if (w <= 0 || h <= 0 || w > (INT32_MAX - 31) / 24) return nullptr;
    const int32_t p = pitchFor(w);
    auto* block = static_cast<uint8_t*>(std::malloc(size_t(p) * size_t(h)));
    if (!block) return nullptr;
    auto* result = new LxBGRData(block, w, h, p);
    result->ownsData = true;
    return result;
}
