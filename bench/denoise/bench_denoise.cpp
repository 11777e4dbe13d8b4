// Denoiser foundations against OpenCV baselines in the same run (12 MP, 4000 x 3000):
// - Laplacian analysis + synthesis of the luminance plane, 4 levels, tiled as the filter tiles
//   it: at most 2 x cv::buildPyramid (4 levels); the copy-only row is the floor the tiling sets;
// - noise estimate of a Y0 U Y1 V image: at most 3 x (cv::integral + buildPyramid);
// - vectorised kernels: at least 2 x faster than the plain ones (the SSE2 twin and the twin
//   the CPU selects are both listed).
#include "SLDBlock.h"
#include "SLDChannelAccess.h"
#include "SLDKernels.h"
#include "SLDNoiseEst.h"
#include "SLDThreads.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {
constexpr int kW = 4000, kH = 3000;

// A seeded 12 MP Y0 U Y1 V frame: smooth shading, some texture and sensor-like noise.
struct Frame {
    std::vector<uint8_t> yuyv;
    SLDImg img{};
    cv::Mat luma;
    Frame() : yuyv(size_t(2) * kW * kH), luma(kH, kW, CV_8UC1) {
        std::mt19937 rng(42);
        std::normal_distribution<float> noise(0.f, 4.f);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const float base = 60.f + 120.f * x / kW + 30.f * std::sin(x * 0.05f + y * 0.03f);
                const int v = std::clamp(int(base + noise(rng)), 0, 255);
                yuyv[size_t(y) * 2 * kW + 2 * x] = uint8_t(v);
                yuyv[size_t(y) * 2 * kW + 2 * x + 1] = uint8_t(118 + (x + y) % 20);
                luma.at<uint8_t>(y, x) = uint8_t(v);
            }
        }
        img.width = kW, img.height = kH, img.format = SLD_FMT_YUYV;
        img.pitches[0] = 2 * kW;
        img.buffer = img.planes[0] = yuyv.data();
    }
};

Frame& frame() {
    static Frame f;
    return f;
}

// One filter tile of the luminance plane: load, analyse, rebuild, store.
struct TileJob {
    const SLDImg* in;
    const SLDImg* out;
    int x, y, w, h;
    int rc;
};

// Loads, (optionally) analyses and rebuilds, stores.
void runTileSteps(TileJob* j, bool pyramid) {
    const int E = 64; // 8 x 2^(levels - 1)
    const int ext[4] = {std::min(E, j->x), std::min(E, j->y),
                        std::min(E, j->in->width - j->x - j->w),
                        std::min(E, j->in->height - j->y - j->h)};
    SLDImgPyramid ip;
    j->rc = IPB_Init_Ex(&ip, j->in->format, j->in->width, j->in->height, j->w, j->h, ext, 8, 4, 0);
    if (j->rc != 0) return;
    IPB_SetPosEx(&ip, j->x, j->y, j->w, j->h, j->in->width, j->in->height);
    j->rc = IPB_UpdateBlock(&ip, j->in, 1);
    if (pyramid) {
        IPB_Analysis(&ip);
        SLDPyramid* p = &ip.pyd[0];
        for (int k = p->levels - 2; k >= 0; --k)
            CB_Synthesis(&p->G[k], &p->D[k], &p->G[k + 1]);
    }
    if (j->rc == 0) j->rc = IPB_UpdateBlock(&ip, j->out, 0);
    IPB_Release(&ip);
}

void runTile(void* arg) {
    runTileSteps(static_cast<TileJob*>(arg), true);
}

// The same tile without its pyramid: what the filter's tiling costs before any kernel runs.
void runTileCopyOnly(void* arg) {
    runTileSteps(static_cast<TileJob*>(arg), false);
}

void BM_CvBuildPyramid4(benchmark::State& state) {
    const cv::Mat& y = frame().luma;
    std::vector<cv::Mat> pyr;
    for (auto _ : state) {
        cv::buildPyramid(y, pyr, 3);
        benchmark::DoNotOptimize(pyr.back().data);
    }
}
BENCHMARK(BM_CvBuildPyramid4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The luminance plane as a planar image whose chroma is never touched (no chroma levels).
SLDImg lumaPlane(uint8_t* data) {
    SLDImg img{};
    img.width = kW, img.height = kH, img.format = SLD_FMT_I420;
    img.pitches[0] = kW, img.pitches[1] = img.pitches[2] = kW / 2;
    img.buffer = img.planes[0] = data;
    img.planes[1] = img.planes[2] = data; // unused: luminance only
    return img;
}

void laplacianTiledOnPool(benchmark::State& state, SLDJobFunc job) {
    Frame& f = frame();
    cv::Mat outMat = f.luma.clone();
    const SLDImg in = lumaPlane(f.luma.data);
    SLDImg out = lumaPlane(outMat.data);
    const uint8_t kinds[4] = {0x22, 0x22, 0x20, 0x20};
    int tw, th;
    SLDGetBlockStep(kW, kH, 4, 4, 3, kinds, kinds, SLD_FMT_YUYV, &tw, &th);
    std::vector<TileJob> jobs;
    for (int y = 0; y < kH; y += th)
        for (int x = 0; x < kW; x += tw)
            jobs.push_back({&in, &out, x, y, std::min(tw, kW - x), std::min(th, kH - y), 0});
    SLDThreadPool* pool = nullptr;
    if (SLDThread_Init(&pool) != 0) return state.SkipWithError("no pool");
    std::vector<void*> args;
    for (auto& j : jobs)
        args.push_back(&j);
    for (auto _ : state) {
        for (size_t b = 0; b < args.size(); b += 4) // batches of four, as the filter runs them
            SLDDoWork_Parallel(pool, job, args.data() + b,
                               int(std::min<size_t>(4, args.size() - b)));
    }
    SLDThread_UnInit(pool);
    state.counters["tiles"] = double(jobs.size());
    state.counters["tileW"] = tw;
    state.counters["tileH"] = th;
}
void BM_LaplacianTiled(benchmark::State& state) {
    laplacianTiledOnPool(state, runTile);
}
BENCHMARK(BM_LaplacianTiled)->Unit(benchmark::kMillisecond)->UseRealTime();

// Floor of the row above: the same tiles and batches, loaded and stored only.
void BM_LaplacianTiled_CopyOnly(benchmark::State& state) {
    laplacianTiledOnPool(state, runTileCopyOnly);
}
BENCHMARK(BM_LaplacianTiled_CopyOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// Per-core view of the same pair: OpenCV on one thread, the tiles one after another.
void BM_CvBuildPyramid4_OneThread(benchmark::State& state) {
    const int threads = cv::getNumThreads();
    cv::setNumThreads(1);
    BM_CvBuildPyramid4(state);
    cv::setNumThreads(threads);
}
BENCHMARK(BM_CvBuildPyramid4_OneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LaplacianTiled_OneThread(benchmark::State& state) {
    Frame& f = frame();
    cv::Mat outMat = f.luma.clone();
    const SLDImg in = lumaPlane(f.luma.data);
    SLDImg out = lumaPlane(outMat.data);
    const uint8_t kinds[4] = {0x22, 0x22, 0x20, 0x20};
    int tw, th;
    SLDGetBlockStep(kW, kH, 4, 4, 3, kinds, kinds, SLD_FMT_YUYV, &tw, &th);
    for (auto _ : state) {
        for (int y = 0; y < kH; y += th) {
            for (int x = 0; x < kW; x += tw) {
                TileJob j{&in, &out, x, y, std::min(tw, kW - x), std::min(th, kH - y), 0};
                runTile(&j);
            }
        }
    }
}
BENCHMARK(BM_LaplacianTiled_OneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CvIntegralPlusPyramid(benchmark::State& state) {
    const cv::Mat& y = frame().luma;
    cv::Mat sum, sqsum;
    std::vector<cv::Mat> pyr;
    for (auto _ : state) {
        cv::integral(y, sum, sqsum);
        cv::buildPyramid(y, pyr, 3);
        benchmark::DoNotOptimize(sqsum.data);
    }
}
BENCHMARK(BM_CvIntegralPlusPyramid)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NoiseEstimate(benchmark::State& state) {
    Frame& f = frame();
    SLDImgNoiseConfig* cfg = nullptr;
    SLDCreateImgNoiseConfig(&cfg);
    for (auto _ : state) {
        if (SLDNS_CreateFromImage(cfg, &f.img, 4, 3) != 0) state.SkipWithError("estimate failed");
    }
    SLDReleaseImgNoiseConfig(cfg);
}
BENCHMARK(BM_NoiseEstimate)->Unit(benchmark::kMillisecond)->UseRealTime();

// Kernel twins on one 1024 x 1024 level.
constexpr int kK = 1024;

struct KernelData {
    std::vector<uint8_t> fine, coarse, work, yuyv;
    KernelData()
        : fine(size_t(kK) * kK), coarse(size_t(kK / 2) * (kK / 2)), work(fine),
          yuyv(size_t(2) * kK * kK) {
        std::mt19937 rng(7);
        for (auto& v : fine)
            v = uint8_t(64 + rng() % 128);
        for (auto& v : coarse)
            v = uint8_t(64 + rng() % 128);
        for (auto& v : yuyv)
            v = uint8_t(rng());
    }
};

KernelData& kdata() {
    static KernelData d;
    return d;
}

// Twin of a kernel: 0 plain, 1 SSE2, 2 the one the CPU selects.
template <int Twin> void BM_Reduce(benchmark::State& state) {
    KernelData& d = kdata();
    auto fn = Twin == 2   ? SLDReduceBlock_U8_Simd
              : Twin == 1 ? SLDReduceBlock_U8_Sse2
                          : SLDReduceBlock_U8_C;
    for (auto _ : state) {
        fn(d.fine.data(), kK, kK, kK, 0, 0, d.coarse.data(), kK / 2, kK / 2, kK / 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Reduce<0>)->Name("BM_Reduce_Plain");
BENCHMARK(BM_Reduce<1>)->Name("BM_Reduce_Sse2");
BENCHMARK(BM_Reduce<2>)->Name("BM_Reduce_Simd");

template <int Twin, bool Analysis> void BM_Expand(benchmark::State& state) {
    KernelData& d = kdata();
    static void (*const fns[2][3])(uint8_t*, int, int, int, const uint8_t*, int, int, int) = {
        {SLDSynthesisBlock_U8_C, SLDSynthesisBlock_U8_Sse2, SLDSynthesisBlock_U8_Simd},
        {SLDAnalysisBlock_U8_C, SLDAnalysisBlock_U8_Sse2, SLDAnalysisBlock_U8_Simd}};
    auto fn = fns[Analysis][Twin];
    for (auto _ : state) {
        fn(d.work.data(), kK, kK, kK, d.coarse.data(), kK / 2, kK / 2, kK / 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Expand<0, true>)->Name("BM_Analysis_Plain");
BENCHMARK(BM_Expand<1, true>)->Name("BM_Analysis_Sse2");
BENCHMARK(BM_Expand<2, true>)->Name("BM_Analysis_Simd");
BENCHMARK(BM_Expand<0, false>)->Name("BM_Synthesis_Plain");
BENCHMARK(BM_Expand<1, false>)->Name("BM_Synthesis_Sse2");
BENCHMARK(BM_Expand<2, false>)->Name("BM_Synthesis_Simd");

template <bool Simd> void BM_LumaLoad(benchmark::State& state) {
    KernelData& d = kdata();
    auto fn = Simd ? AccessLuminChannel_YUYV_Simd : AccessLuminChannel_YUYV_C;
    for (auto _ : state) {
        fn(d.yuyv.data(), 2 * kK, d.work.data(), kK, kK, kK, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LumaLoad<false>)->Name("BM_LumaLoad_Plain");
BENCHMARK(BM_LumaLoad<true>)->Name("BM_LumaLoad_Simd");

template <bool Simd> void BM_YuyvLoad(benchmark::State& state) {
    KernelData& d = kdata();
    auto fn = Simd ? AccessChannel_YC1YC2 : AccessChannel_YC1YC2_C;
    uint8_t* u = d.coarse.data();
    uint8_t* v = d.coarse.data() + kK / 4;
    for (auto _ : state) {
        fn(d.yuyv.data(), 2 * kK, 0, 0, d.work.data(), kK, u, kK / 2, v, kK / 2, kK / 2, kK, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_YuyvLoad<false>)->Name("BM_YuyvLoad_Plain");
BENCHMARK(BM_YuyvLoad<true>)->Name("BM_YuyvLoad_Simd");

} // namespace

BENCHMARK_MAIN();
