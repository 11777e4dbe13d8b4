#pragma once
#include "LxBigPages.h"

#include <opencv2/photo.hpp>
#include <vector>

namespace cv {

// Median-threshold-bitmap aligner with an explicit reference image (a negative
// index selects the middle one). Images are B, G, R; the translation search
// runs coarse-to-fine on a decimated pyramid; with `cut` every output is a
// view of the area all shifted images cover.
Ptr<AlignMTB> createAlignIndexMTB(int max_bits = 6, int exclude_range = 4, bool cut = true,
                                  int index = -1);

// Pyramid depth used for an image of this size: at most max_bits levels, and
// never so many that the coarsest level is shorter than 16 pixels.
int alignIndexMTBDepth(Size size, int max_bits);

// Threshold bitmap and exclusion bitmap of one grey image, 64 pixels to a
// word, pixel x in bit x % 64; each row has one zero word beyond its last so
// a row can be read from any bit on. Two bits a pixel instead of a byte keep
// a frame's pyramid small enough to hold from its decoding to the search.
struct MTBBitLevel {
    int rows = 0, cols = 0, words = 0; // words per row, the spare one included
    std::vector<uint64, LxBigPageAllocator<uint64>> above, outside;
    const uint64* aboveRow(int y) const { return above.data() + size_t(y) * size_t(words); }
    const uint64* outsideRow(int y) const { return outside.data() + size_t(y) * size_t(words); }
};
// Finest level first.
using MTBPyramid = std::vector<MTBBitLevel>;

// The aligner's steps one by one, so that each image's bitmaps can be made
// as soon as it is there. The comparison bitmaps of a B, G, R image (a
// fourth byte a pixel, if any, is passed over); `overCores` spreads the work
// over the cores OpenCV may use, for when they would otherwise wait on it
// (the bitmaps are the same either way):
MTBPyramid alignIndexMTBPyramid(const Mat& bgr, int max_bits, int exclude_range,
                                bool overCores = false);
// The shift that moves the image of pyramid `img` onto that of `ref`:
Point alignIndexMTBShift(const MTBPyramid& ref, const MTBPyramid& img);
// Packs bitmaps, makes grey and counts bits without SSE2 or the popcount
// instruction even where they are there (for tests comparing the two).
extern bool alignMTBPlainPacking;
// Makes grey with SSE2 even where AVX2 is there (for the same tests).
extern bool alignMTBNoAvx2;
// The grey the bitmaps of B, G, R, X pixels are made from: cvtColor's
// COLOR_RGBA2GRAY of them, computed alike.
void alignIndexMTBGrey(const Mat& bgrx, Mat& grey);
// Views of the area every image covers once moved by its shift:
std::vector<Mat> alignIndexMTBCut(const std::vector<Mat>& src, const std::vector<Point>& shifts);

} // namespace cv
