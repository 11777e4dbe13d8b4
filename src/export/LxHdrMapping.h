#pragma once
#include <QImage>
#include <opencv2/core.hpp>

// From the merge's scene radiance to the light an HDR screen emits, encoded
// with the PQ curve (SMPTE ST 2084) in BT.2020 primaries.
//
// The scale follows the 8-bit result the user saw: scene radiance Y is
// multiplied by k so that the median of k·Y lies at 203 cd/m² (ITU-R BT.2408's
// reference white) times the median of that result's linear luminance. Up to
// 203 cd/m² the light is k·Y itself; above it a smooth roll-off, shaped in
// the PQ domain, takes the 99.9th percentile of k·Y to the peak and holds
// what lies beyond at the peak. A scene whose 99.9th percentile lies less
// than a stop above the reference white (a room whose lamps and windows
// clip in every frame, so the map holds little above its mid-tones) starts
// the roll-off a stop below that percentile instead: its highlights still
// reach the peak rather than staying dimmer than the 8-bit picture's white.
namespace LxHdrMapping {

inline constexpr double kReferenceWhite = 203.0; // cd/m²
inline constexpr double kDefaultPeak = 1000.0;
inline constexpr double kMinPeak = 400.0;
inline constexpr double kMaxPeak = 10000.0; // where PQ ends

// PQ signal (0..1) of absolute light in cd/m², and back.
double pqEncode(double nits);
double pqDecode(double signal);

// How one radiance map is brought to the screen.
struct Curve {
    double scale = 1.0;                 // k
    double kneeStart = kReferenceWhite; // where the roll-off begins, cd/m²
    double kneeTop = 0.0;               // the 99.9th percentile of k·Y, cd/m²
    double peak = kDefaultPeak;
    double shape = 0.0; // the roll-off's exponent; 0 is a straight line in PQ

    // Display light (cd/m²) of scaled radiance k·Y; monotonic, continuous
    // with its slope at kneeStart, `peak` at and above kneeTop.
    double displayLight(double scaled) const;
};

// The median of the linear (sRGB-decoded) BT.709 luminance of an 8-bit
// picture, 0..1; -1 for a null image.
double medianLinearLuminance(const QImage& image);

// The curve for `radiance` (3-channel float, B, G, R) shown at `peak`
// cd/m², scaled after an 8-bit result whose medianLinearLuminance() is
// `referenceMedian`. A map without any light gives scale 0.
Curve curveFor(const cv::Mat& radiance, double referenceMedian, double peak);

// 10-bit full-range PQ code values (0..1023) of `radiance`, R, G, B order,
// BT.2020 primaries, in a CV_16UC3 image of the same size. Each pixel keeps
// its channel ratios; a pixel whose brightest channel would pass the peak is
// dimmed as a whole rather than changing colour.
cv::Mat toPq10(const cv::Mat& radiance, const Curve& curve);

} // namespace LxHdrMapping
