#pragma once
#include <opencv2/photo.hpp>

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

} // namespace cv
