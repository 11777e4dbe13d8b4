#pragma once
// Small helpers shared by the denoiser suites.
#include "SLDImg.h"

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

// An image of one of the denoiser's layouts in owned memory, filled from a seed.
struct TestImage {
    std::vector<uint8_t> mem;
    SLDImg img{};

    TestImage(uint32_t format, int w, int h, uint32_t seed) {
        img.width = w, img.height = h, img.format = format;
        size_t bytes = 0;
        switch (format) {
        case SLD_FMT_YUV444:
            img.pitches[0] = 3 * w + 5;
            bytes = size_t(img.pitches[0]) * h;
            break;
        case SLD_FMT_YUYV:
        case SLD_FMT_UYVY:
            img.pitches[0] = 2 * w + 6;
            bytes = size_t(img.pitches[0]) * h;
            break;
        default:
            img.pitches[0] = w + 3;
            img.pitches[1] = format == SLD_FMT_I420 ? w / 2 + 1 : w + 2;
            img.pitches[2] = w / 2 + 3;
            bytes = size_t(img.pitches[0]) * h + size_t(img.pitches[1]) * (h / 2) +
                    size_t(img.pitches[2]) * (h / 2);
        }
        mem.resize(bytes + 1);
        std::mt19937 rng(seed);
        for (auto& b : mem)
            b = uint8_t(rng());
        img.buffer = mem.data();
        img.planes[0] = mem.data();
        img.planes[1] = mem.data() + size_t(img.pitches[0]) * h;
        img.planes[2] = img.planes[1] + size_t(img.pitches[1]) * (h / 2);
    }
    TestImage(const TestImage& o) : mem(o.mem), img(o.img) { rebase(o); }
    TestImage& operator=(const TestImage&) = delete;

private:
    void rebase(const TestImage& o) {
        img.buffer = mem.data();
        for (int i = 0; i < 3; ++i)
            img.planes[i] = mem.data() + (o.img.planes[i] - o.mem.data());
    }
};

// Fills the luminance of a Y0 U Y1 V image through f(x, y) and the chroma with c.
template <typename F> void fillYuyv(SLDImg* img, F f, uint8_t c = 128) {
    for (int y = 0; y < img->height; ++y) {
        uint8_t* r = img->buffer + size_t(y) * img->pitches[0];
        for (int x = 0; x < img->width; ++x) {
            r[2 * x] = uint8_t(f(x, y));
            r[2 * x + 1] = c;
        }
    }
}
