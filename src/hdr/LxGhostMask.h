#pragma once
#include <opencv2/core.hpp>
#include <vector>

// Ghost removal for the bracketing merge. Every frame other than the
// reference is compared with the reference after exposure normalisation:
// each channel's values are carried into the reference's by matching the
// two histograms (which follows the camera's tone curve and clipping without
// knowing them), and a pixel disagrees where the reference lies outside the
// interval its value maps to, widened by the noise and by a clipped end of
// either frame. Disagreement is gathered in blocks, cleaned of speckle,
// grown a little and feathered. Returns one CV_8U weight per frame of
// `aligned` (255: full say, 0: left out), empty for the reference.
std::vector<cv::Mat> lxGhostWeights(const std::vector<cv::Mat>& aligned, int reference);

// The disagreement of one frame with the reference, before cleaning: 255
// where it disagrees, 0 elsewhere (CV_8U, frame size).
cv::Mat lxGhostDisagreement(const cv::Mat& frame, const cv::Mat& reference);

// Ghost removal in place: where frame i disagrees with the reference its
// own pixels are left out and the reference's take their place, carried to
// frame i's exposure by the same histogram matching, each channel alone; the
// feathered weight blends the two at the edges. Replacing rather than
// dropping keeps the balance of the merge: a Debevec mean with a linear
// response over sRGB photos reads each frame a little differently, so a
// frame simply dropped would shift the radiance even where nothing moved.
// The reference and the frames' sizes are unchanged.
void lxRemoveGhosts(std::vector<cv::Mat>& aligned, int reference);
