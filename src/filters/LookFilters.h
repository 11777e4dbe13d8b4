#pragma once
// The three heavy looks of the tone stage on 8-bit B-G-R images (pixel
// (x, y) at pixels + y * pitch + 3 * x), each matching OpenCV 4.6's photo
// module within a few levels: detail enhancement and the recursive
// edge-preserving filter (three iterations of the domain transform), and
// non-local means on the Lab lightness and chroma. source and destination
// share width and height and may be the same buffer (then with one pitch).
//
// Cost: the work runs on every core, in strips and tiles; beyond the image a
// call allocates at most 6 bytes per pixel (two 8-bit B-G-R images) and a
// few rows or one tile per worker.
//
// Results: kLookDone when the destination holds the look; kLookRejected for a
// null or empty buffer, a pitch below 3 * width, a parameter out of range or
// no memory, with the destination untouched; kLookStopped when the stop flag
// was raised, with the destination partly written and to be thrown away.
// Every call polls the flag every few rows, so a raised flag ends it within
// milliseconds.
#include <cstdint>

class LxStopFlag;

enum LookStatus { kLookRejected = 0, kLookDone = 1, kLookStopped = 2 };

// The inner loops come in builds with identical results: Vector takes the
// widest the processor has (AVX2 for non-local means, else SSE2), Baseline
// SSE2 alone, Plain scalar code. Tests hold them to the same bytes.
enum class LookKernels { Vector, Baseline, Plain };

struct LookImage {
    const uint8_t* pixels;
    int width;
    int height;
    int pitch;
};

// Lab lightness (float, sRGB) split into a base smoothed by the recursive
// domain transform (sigmaS > 0 pixels, sigmaR > 0 in units of L / 255) and a
// detail layer scaled 3x; OpenCV's detailEnhance(src, dst, sigmaS, sigmaR).
int LookDetailEnhance(LookImage source, uint8_t* destination, int destinationPitch, float sigmaS,
                      float sigmaR, const LxStopFlag* stop,
                      LookKernels kernels = LookKernels::Vector);

// LookDetailEnhance on a preview, the whole of a larger photo made small:
// the domain transform's distances are the photo's, its lightness steps
// summed between each two preview pixels' centres and averaged across their
// footprint, from photoLightness (one byte per pixel, 255 = L 100, at least
// as large as source both ways). Made small, the photo loses the fine
// texture that keeps its base layer from smoothing across it, and the
// preview's tripled detail would come out stronger than the photo's made
// small. sigmaS is in preview pixels.
int LookDetailEnhancePreview(LookImage source, LookImage photoLightness, uint8_t* destination,
                             int destinationPitch, float sigmaS, float sigmaR,
                             const LxStopFlag* stop, LookKernels kernels = LookKernels::Vector);

// The recursive domain transform on B-G-R scaled to 0..1 (sigmaS > 0,
// sigmaR > 0); OpenCV's edgePreservingFilter(src, dst, RECURS_FILTER, ...).
int LookEdgePreserve(LookImage source, uint8_t* destination, int destinationPitch, float sigmaS,
                     float sigmaR, const LxStopFlag* stop,
                     LookKernels kernels = LookKernels::Vector);

// Non-local means on the 8-bit Lab of linear B-G-R: lightness with h, the two
// chroma channels with hColour (both > 0), odd template and search windows
// (1..15 and 17..45, so that weights fit 15 bits); OpenCV's
// fastNlMeansDenoisingColored. Weights are
// fixed point in 1/19096 (INT_MAX over the largest weighted sum
// searchWindow^2 * 255, so the sums cannot overflow); the mean rounds half up.
int LookDenoiseColoured(LookImage source, uint8_t* destination, int destinationPitch, float h,
                        float hColour, int templateWindow, int searchWindow, const LxStopFlag* stop,
                        LookKernels kernels = LookKernels::Vector);
