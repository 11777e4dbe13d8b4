#pragma once
#include <opencv2/core.hpp>

#include "LxBGRData.h"
#include "LxCVParameters.h"
#include "LxStopFlag.h"

class LxStopFlag;

// The tone stage of the adjustment chain on CV_8UC3 (B, G, R) matrices: local
// colour correction, CLAHE, two joint histogram equalisers, detail
// enhancement, edge-preserving smoothing and coloured non-local means, film
// grain, and the highlight and shadow curves weighted by brightness masks of
// the source photo. Every step leaves its result in the memory of the dst
// matrix the caller passes, so the caller's buffers receive it.
// Working planes of the tone operators, kept between runs: a fresh 12 MP
// temporary is faulted in page by page, which costs more than CLAHE itself.
struct LxCVScratch {
    cv::Mat lab;               // CV_8UC3
    cv::Mat lightness;         // CV_8UC1
    cv::Mat equalised;         // CV_8UC1
    cv::Mat fullSizeEqualised; // CV_8UC1, a preview's photo equalised at full size
    cv::Mat mask;              // CV_8UC1
};

class LxCVEngine {
public:
    LxCVEngine() { prepareLab(); }
    // Fills OpenCV's Lab conversion tables once. OpenCV fills them on first
    // use without a lock, so two threads converting first at once would each
    // fill them and leak all sets but one; call before converting from
    // several threads.
    static void prepareLab();
    LxCVEngine(const LxCVEngine&) = delete;
    LxCVEngine& operator=(const LxCVEngine&) = delete;

    // Wraps image (no copy; it must outlive the engine's use). The masks
    // follow when a highlight or shadow curve first needs them: most edits
    // never do, and at 12 MP they are some 150 MB of fresh memory. A null
    // or empty image clears the engine.
    void setImage(LxBGRData* image);
    // Weights, means and masks of sourceImage; run once per photo.
    void calcMask();
    void setEngineParam(const LxCVParameters& param) { params = param; }
    const LxCVParameters& engineParam() const { return params; }
    // Pixels of the engine's image per pixel of the photo: 1 for the photo
    // itself, less for a preview. Spatial sizes shrink by it and the grain
    // becomes the photo's grain averaged over each pixel's footprint, so a
    // preview looks like the full result made small.
    void setDetailScale(double scale) { detailScale = scale > 0.0 && scale < 1.0 ? scale : 1.0; }
    double detailScaleFactor() const { return detailScale; }
    // For a preview: the lightness (CV_8UC1, shared, not copied) of the
    // full-size photo it was made from. Contrast enhancement of the source
    // then equalises the photo itself and shrinks the result, as the full run
    // does before it is seen small: the shrunk photo has other tile
    // histograms, and a curve of an average is not the average of the curve,
    // which the detail looks would amplify into visible differences.
    void setFullSizeLightness(const cv::Mat& lightness) { fullSizeLightness = lightness; }

    // Who makes detail enhancement, the edge-preserving filter and the
    // coloured denoising: our multi-threaded filters (velmora_filters), or
    // OpenCV's photo module, which they follow within a few levels and which
    // stays as the reference for tests and benchmarks (it cannot be stopped).
    enum class Looks { Own, OpenCVReference };
    void setLooks(Looks implementation) { looks = implementation; }

    // Copies src into dst, then runs each switched-on tone step on dst in the
    // order LCC, CLAHE, equaliser, colour equalisation, detail enhancement,
    // edge-preserving filter, coloured denoising, grain. dst must have src's
    // size and type; src may be dst. A raised stop flag ends the run between
    // two steps, and inside the three heavy looks every few rows; false then,
    // with dst half done. Throws std::bad_alloc when a look cannot get its
    // working memory.
    bool runEngine(const cv::Mat& src, cv::Mat& dst, const LxStopFlag* stop = nullptr);
    // Copies src into dst and applies the highlight, then the shadow curve;
    // an exact copy when both amounts are 0. Sizes as for runEngine. Polls
    // the stop flag every few rows; false when it stopped early.
    bool runHightlightAndShadow(const cv::Mat& src, cv::Mat& dst, const LxStopFlag* stop = nullptr);

    // The operators; src and dst may be the same matrix. LCC and clahe keep
    // their planes in scratch when one is given; LCC's neighbourhood shrinks
    // with the detail scale.
    static void LCC(const cv::Mat& src, cv::Mat& dst, LxCVScratch* scratch = nullptr,
                    double scale = 1.0);
    static void clahe(const cv::Mat& src, cv::Mat& dst, double clipLimit, cv::Size tileGridSize,
                      LxCVScratch* scratch = nullptr);
    static void equalizer(const cv::Mat& src, cv::Mat& dst);
    static void colorEqualization(const cv::Mat& src, cv::Mat& dst);
    // Adds uniform noise in -g .. g-1 per channel, g = amount clamped to 0..50,
    // drawn from a fixed seed by position, so the same image always gets the
    // same grain. At a detail scale below 1 each pixel gets the rounded mean
    // of the photo's grain over the photo pixels it stands for.
    static void grainy(const cv::Mat& src, cv::Mat& dst, int amount, double scale = 1.0);
    // amount -100..100 (clamped); need calcMask() for a source of src's size.
    void highlight(const cv::Mat& src, cv::Mat& dst, int amount) const;
    void shadow(const cv::Mat& src, cv::Mat& dst, int amount) const;

    // x^e by the exponent bits of the double x (0 <= x <= 1). Exponents too
    // large for the approximation's integer give 0, the limit of x^e for x < 1.
    static double fastPow(double x, double e);

    cv::Mat sourceImage;
    cv::Mat highlightMask;   // CV_8UC1, 255 where highlightWeight >= highlightMean
    cv::Mat highlightWeight; // CV_32FC1, Y^2 with Y the normalised luma
    cv::Scalar highlightMean;
    cv::Mat shadowMask;   // CV_8UC1, 255 where shadowWeight >= shadowMean
    cv::Mat shadowWeight; // CV_32FC1, (1 - Y)^2
    cv::Scalar shadowMean;

private:
    void applyCurve(const cv::Mat& src, cv::Mat& dst, int amount, const cv::Mat& steps) const;
    // calcMask() once, when the image came and the masks have not.
    void ensureMasks();
    bool masksDue = false;

    // Curve strength per pixel in 255 steps of weight / mean, 255 inside the mask.
    cv::Mat highlightSteps;
    cv::Mat shadowSteps;

    // CLAHE of the source itself (no colour correction before it): the Lab
    // image and its lightness are the same every run, so they are kept.
    // Returns, for a preview, the full-size lightness equalised, else null.
    const cv::Mat* claheOfSource(cv::Mat& dst);

    // Detail enhancement, edge-preserving filter and coloured denoising from
    // in into dst's memory (in may be dst); false when stopped.
    // photoLightness: for a preview, the full-size lightness of *in, or null.
    bool runLooks(const cv::Mat*& in, cv::Mat& dst, const cv::Mat* photoLightness,
                  const LxStopFlag* stop) const;
    void referenceLooks(const cv::Mat*& in, cv::Mat& dst) const;

    LxCVParameters params;
    Looks looks = Looks::Own;
    double detailScale = 1.0;
    LxCVScratch scratch;
    cv::Mat sourceLab;         // Lab of sourceImage; its L channel is overwritten per run
    cv::Mat sourceLightness;   // L of sourceImage
    cv::Mat fullSizeLightness; // L of the photo a preview was made from, or empty
};
