#pragma once
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <opencv2/core.hpp>

#include "LxStopFlag.h"

#include "LxHDRMerge.h"
#include "LxPhotoReader.h"

#include <functional>
#include <optional>

// Result codes of an analysis, shared with the main window.
enum LxHDRResult : int {
    LxHDRSuccess = 0,
    LxHDRReadFailed = -1, // no file, or a file failed to decode
    LxHDRSizeMismatch = -2,
    LxHDRError = -3,     // OpenCV or memory failure while merging or tone-mapping
    LxHDRTooLarge = -4,  // a photo is over the pixel budget; failureText names it
    LxHDRCancelled = -5, // the user stopped it; nothing is shown
};

// The steps an analysis reports, in order.
enum class LxAnalysisStep : int { Decoding = 0, Aligning, Merging, ToneMapping };

// Called on the analysing thread: `done` of `total` (photos while decoding,
// else 0 of 1 at the step's start).
using LxAnalysisProgress = std::function<void(LxAnalysisStep step, int done, int total)>;

// What an analysis is asked to do.
struct LxAnalysisRequest {
    QList<QString> files;
    bool removeGhosts = false;
    // A merge stops at the radiance map (kept in the result) without tone
    // mapping: the command line's .hdr and .exr outputs.
    bool radianceMapOnly = false;
    // Whether the result carries the radiance map. Without it, the picture
    // is made in the map's own memory (the command line's 8-bit outputs).
    bool radianceMapWanted = true;
    LxAnalysisProgress progress;        // may be empty
    const LxStopFlag* cancel = nullptr; // checked between frames and steps
};

// Everything an analysis gives, as one value.
struct LxAnalysisResult {
    int code = LxHDRError;
    QImage image;          // RGB888, width a multiple of 4, even height; null on failure
    cv::Mat radianceMap;   // 32-bit float B, G, R of a merge; empty for a single photo
    QString failureText;   // the photo that failed and why; empty when none is to blame
    QString referenceFile; // whose EXIF describes the result (the alignment reference)
    QList<QString> files;  // as requested
};
Q_DECLARE_METATYPE(LxAnalysisResult)

// Translation key (context "MainWindow") of the message for a failed
// analysis; the English catalogue holds the texts.
const char* lxHDRResultMessageKey(int code);

// Turns the chosen files into one 8-bit working image. Runs on the analysis
// worker thread only; one analysis at a time.
class LxHDREngineController {
public:
    // A controller of one's own lets analyses run side by side (one that was
    // cancelled may still be finishing); the process-wide one is for tests.
    LxHDREngineController() = default;
    static LxHDREngineController* globalInstance();

    // The whole analysis: decode, and for two or more photos estimate,
    // align, merge and tone-map. The one road the window and the command
    // line take; the fields below are its working state.
    LxAnalysisResult analyse(const LxAnalysisRequest& request);

    // One file: single photo; two or more: bracketing merge into `hdr`.
    int beginAnalyse(const QList<QString>& files, QList<QImage>& images);
    int initSingleMode(QList<QImage>& images);
    int initBracketingMode(QList<QImage>& images);
    // Tone-maps `hdr` into an RGB888 image of pipeline-friendly size; null on failure.
    QImage tonemapReinhard(float gamma, float intensity, float lightAdapt, float colorAdapt);

    // Bracketing Mode leaves out, frame by frame, what disagrees with the
    // alignment reference (moving people, leaves, cars) instead of blending
    // it in as a ghost; the reference's content stands in for it. Off by
    // default; applies to the next analysis.
    void setRemoveGhosts(bool on) { m_removeGhosts = on; }
    bool removeGhosts() const { return m_removeGhosts; }

    // Decodes with the EXIF orientation applied; null when unreadable. A photo
    // whose header claims more than the pixel budget is not decoded at all.
    // A file that is not a regular file, cannot be read, ends early or has
    // damaged data gives a null image too: the toolkit would fill the gaps
    // with grey and call it a photo. On failure `failure` (when given)
    // receives the user's message naming the file and why, and `code`
    // LxHDRTooLarge or LxHDRReadFailed.
    static QImage decodeImage(const QString& path, QString* failure = nullptr, int* code = nullptr);
    // The analysis's result code for a photo that could not be read.
    static int readFailureCode(LxPhoto::Status status);
    // The message for a photo over the pixel budget.
    static QString tooLargeText(const QString& path, const QSize& size);
    // Width up to a multiple of 4, height up to an even number.
    static QSize roundedSize(const QSize& size);
    // RGB888, rescaled smoothly to roundedSize() when it differs.
    static QImage toWorkingImage(QImage image);
    // The working picture of a merged map made in the map's own memory (the
    // map is lost), as toWorkingImage(lxTonemapReinhard(hdr, ...)) makes it.
    static QImage pictureOverMap(const cv::Mat& hdr, const LxChannelRange& range);

    QList<QString> files;
    cv::Mat hdr;
    // What the user is told when the last analysis failed on a photo: its
    // name and why. Empty when the failure concerns no one photo.
    QString failureText;
    // The photo whose EXIF describes the result: the single photo, or the
    // alignment reference of a merge. Empty after a failed analysis.
    QString referenceFile;

private:
    // Reports progress; false when the request was cancelled.
    bool reportStep(LxAnalysisStep step, int done, int total) const;
    // `rgb` (RGB888) stretched smoothly into `out`, another RGB888 image.
    static void stretchInto(const QImage& rgb, QImage& out);

    // The extremes of `hdr` as the merge found them, for the tone map that
    // follows it in the same analysis.
    std::optional<LxChannelRange> m_mergedRange;
    // A merged frame's memory, for the analysis's tone-mapped image.
    cv::Mat m_spareFrame;
    bool m_removeGhosts = false;
    LxAnalysisProgress m_progress;
    const LxStopFlag* m_cancel = nullptr;
};
