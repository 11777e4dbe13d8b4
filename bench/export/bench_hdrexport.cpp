// What an HDR export costs beyond the merge it is made from: three 4000 x
// 3000 frames are merged once, then the radiance map is written as AVIF and
// as JPEG XL, beside the 8-bit JPEG export of the same merge as the
// baseline. Targets: at most 3 s and 600 MB beyond the merge for each HDR
// format on two cores. Memory is the process's high-water mark during the
// export above its resident size before it (the kernel's peak is reset
// first), so the merge's own buffers are not counted.
#include "LxHDREngineController.h"
#include "LxHdrExport.h"
#include "LxImageExport.h"
#include "benchdata.h"

#include <QGuiApplication>
#include <QString>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

LxAnalysisResult merge;
std::string workDir;

bool prepare() {
    if (!merge.radianceMap.empty()) return true;
    char dir[] = "/tmp/velmora_hdr_benchXXXXXX";
    if (!mkdtemp(dir)) return false;
    workDir = dir;
    const std::vector<std::string> files = benchdata::writeTwelveMegapixelFiles(workDir);
    if (files.empty()) return false;
    LxAnalysisRequest request;
    for (const std::string& file : files)
        request.files << QString::fromStdString(file);
    merge = LxHDREngineController().analyse(request);
    return merge.code == LxHDRSuccess;
}

// VmRSS or VmHWM of this process, in MB.
double statusMb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::strlen(field)) / 1024.0;
    return 0.0;
}

// Processor time of every thread of the process so far, in seconds: on a
// machine shared with other work the wall time says less than this.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Makes the kernel's high-water mark start again from the present size.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

template <typename Export> void measure(benchmark::State& state, Export&& write) {
    if (!prepare()) return state.SkipWithError("test data absent or the merge failed");
    double beyond = 0.0;
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        state.PauseTiming();
        resetPeak();
        const double before = statusMb("VmRSS:");
        state.ResumeTiming();
        if (!write()) return state.SkipWithError("the export failed");
        state.PauseTiming();
        beyond = std::max(beyond, statusMb("VmHWM:") - before);
        state.ResumeTiming();
    }
    state.counters["peak_MB_beyond_merge"] = beyond;
    state.counters["cpu_s_all_threads"] =
        (processCpuSeconds() - cpuBefore) / double(state.iterations());
    state.counters["megapixels"] = merge.radianceMap.total() / 1e6;
}

void BM_Jpeg8BitBaseline(benchmark::State& state) {
    measure(state, [] {
        LxExportOptions options;
        options.metadataSource = merge.referenceFile;
        return LxImageExport::writeImage(
            merge.image, QString::fromStdString(workDir + "/baseline.jpg"), nullptr, options);
    });
}

void hdrExport(benchmark::State& state, const char* name) {
    measure(state, [name] {
        LxHdrExportOptions options;
        options.referenceMedian = LxHdrMapping::medianLinearLuminance(merge.image);
        options.metadataSource = merge.referenceFile;
        QString error;
        const bool done = LxHdrExport::write(
            merge.radianceMap, QString::fromStdString(workDir + "/" + name), options, &error);
        if (!done) std::fprintf(stderr, "%s\n", qPrintable(error));
        return done;
    });
}

void BM_Avif(benchmark::State& state) {
    hdrExport(state, "merge.avif");
}

void BM_JpegXl(benchmark::State& state) {
    hdrExport(state, "merge.jxl");
}

// The mapping alone (curve and PQ codes), the part both formats share.
void BM_MappingOnly(benchmark::State& state) {
    measure(state, [] {
        const LxHdrMapping::Curve curve = LxHdrMapping::curveFor(
            merge.radianceMap, LxHdrMapping::medianLinearLuminance(merge.image), 1000.0);
        cv::Mat pq = LxHdrMapping::toPq10(merge.radianceMap, curve);
        benchmark::DoNotOptimize(pq.data);
        return !pq.empty();
    });
}

BENCHMARK(BM_Jpeg8BitBaseline)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_MappingOnly)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Avif)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_JpegXl)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (!workDir.empty()) {
        const std::string command = "rm -rf '" + workDir + "'";
        if (std::system(command.c_str()) != 0) std::fprintf(stderr, "left %s\n", workDir.c_str());
    }
    return 0;
}
