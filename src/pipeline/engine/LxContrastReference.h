#pragma once
#include <array>
#include <memory>
#include <opencv2/core.hpp>
#include <vector>

// The contrast enhancement's tile histograms of a full-size photo's
// lightness, for a preview of that photo. Made small, the photo loses the
// fine texture that spreads each tile's histogram, so equalising the preview
// on its own histograms gives other curves than the photo's; mapping the
// preview through the photo's own tile curves makes it look like the full
// result made small. Tiles, clipping and interpolation are those of
// OpenCV's CLAHE, so on the photo itself the result is OpenCV's.
class LxContrastReference {
public:
    static constexpr int tiles = 8; // per side

    // Histograms of `lightness` (CV_8UC1, the photo's L); null when it is empty.
    static std::shared_ptr<const LxContrastReference> fromLightness(const cv::Mat& lightness);

    // Equalises `lightness`, the whole photo at any size, through the photo's
    // tile curves for clipLimit into dst (CV_8UC1, same size).
    void apply(const cv::Mat& lightness, cv::Mat& dst, double clipLimit) const;

    cv::Size photoSize() const { return size; }

private:
    using Histogram = std::array<int, 256>;
    using Curve = std::array<uint8_t, 256>;
    Curve curve(const Histogram& histogram, double clipLimit) const;

    cv::Size size;                     // the photo's
    cv::Size tileSize;                 // of the photo padded to whole tiles
    std::vector<Histogram> histograms; // tiles x tiles, row by row
};
