#pragma once
// Shared helpers of the colour test suite: small B-G-R images with a
// row padding, seeded content and byte-exact comparison.
#include <QByteArray>
#include <QtGlobal>
#include <cstdint>
#include <cstring>
#include <vector>

// A B-G-R image whose rows carry `pad` extra bytes, plus guard bytes before
// and after the buffer, so tests notice writes outside the pixels.
struct TestImage {
    enum { kGuard = 64, kGuardByte = 0xA5 };
    int width = 0, height = 0, pitch = 0;
    std::vector<uint8_t> storage;

    TestImage(int w, int h, int pad = 1) : width(w), height(h), pitch(3 * w + pad) {
        storage.assign(static_cast<size_t>(pitch) * h + 2 * kGuard, kGuardByte);
    }
    uint8_t* data() { return storage.data() + kGuard; }
    const uint8_t* data() const { return storage.data() + kGuard; }
    uint8_t* px(int x, int y) { return data() + static_cast<size_t>(y) * pitch + 3 * x; }
    const uint8_t* px(int x, int y) const {
        return data() + static_cast<size_t>(y) * pitch + 3 * x;
    }
    void fill(uint8_t b, uint8_t g, uint8_t r) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                set(x, y, b, g, r);
    }
    void set(int x, int y, uint8_t b, uint8_t g, uint8_t r) {
        uint8_t* p = px(x, y);
        p[0] = b;
        p[1] = g;
        p[2] = r;
    }
    // Seeded pseudo-random content (xorshift), identical on every run.
    void fillSeeded(uint32_t seed) {
        uint32_t s = seed ? seed : 1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width * 3; ++x) {
                s ^= s << 13;
                s ^= s >> 17;
                s ^= s << 5;
                data()[static_cast<size_t>(y) * pitch + x] = static_cast<uint8_t>(s >> 24);
            }
    }
    // Smooth gradients with mild seeded noise: closer to a photo than noise.
    void fillPhotoLike(uint32_t seed) {
        uint32_t s = seed ? seed : 1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                s ^= s << 13;
                s ^= s >> 17;
                s ^= s << 5;
                const int n = static_cast<int>(s >> 29) - 4;
                auto c = [&](int v) { return static_cast<uint8_t>(qBound(0, v + n, 255)); };
                set(x, y, c(40 + 180 * x / qMax(1, width - 1)),
                    c(30 + 200 * y / qMax(1, height - 1)),
                    c(220 - 150 * (x + y) / qMax(1, width + height - 2)));
            }
    }
    // Guard bytes and row padding still hold their pattern.
    bool guardsIntact() const {
        for (int i = 0; i < kGuard; ++i)
            if (storage[i] != kGuardByte || storage[storage.size() - 1 - i] != kGuardByte)
                return false;
        for (int y = 0; y < height; ++y)
            for (int x = 3 * width; x < pitch; ++x)
                if (data()[static_cast<size_t>(y) * pitch + x] != kGuardByte) return false;
        return true;
    }
    bool samePixels(const TestImage& o) const {
        if (o.width != width || o.height != height) return false;
        for (int y = 0; y < height; ++y)
            if (memcmp(px(0, y), o.px(0, y), 3 * static_cast<size_t>(width)) != 0) return false;
        return true;
    }
};

// Three bytes B, G, R as a QByteArray, for QCOMPARE in data tables.
inline QByteArray bgr(int b, int g, int r) {
    QByteArray a(3, 0);
    a[0] = static_cast<char>(b);
    a[1] = static_cast<char>(g);
    a[2] = static_cast<char>(r);
    return a;
}
inline QByteArray bgrAt(const TestImage& img, int x, int y) {
    const uint8_t* p = img.px(x, y);
    return bgr(p[0], p[1], p[2]);
}
