#pragma once
#include <QImage>
#include <QSize>
#include <vector>

// Bilinear stretch of a 32-bit photo (B, G, R, X bytes: RGB32 or ARGB32, the
// alpha dropped) straight into an RGB888 image of `target` size. Doing the
// format change inside the resampling spares one full pass and one copy of
// the photo; the size rounding of the working image changes a photo by a
// few pixels only, so the result is the photo itself, smoothly stretched.
// Null for other formats or when memory runs out.
QImage lxStretchToRgb888(const QImage& source, const QSize& target);

// OpenCV's linear resize of RGB888 rows to another width at the same
// height (cv::resize with INTER_LINEAR), byte for byte, one row at a time:
// a caller stretches each row while it is still in cache, and where the
// widths differ by a few pixels the pixels go in runs of one source
// offset, several at a time.
class LxRowStretch {
public:
    // Widths in pixels, both at least 1.
    LxRowStretch(int from, int to);
    // One row of `to` pixels from one of `from`; the rows must not overlap.
    void operator()(const uchar* src, uchar* dst) const;
    // The row as OpenCV keeps it for a vertical pass (LxHeightStretch).
    void sums(const uchar* src, short* dst) const;
    // Stretches without SSE2 even where it is there (for tests comparing
    // the two).
    static bool plain;

private:
    // Samples [begin, end) of a run read source samples `shift` before
    // their own, and those a pixel on.
    struct Run {
        int begin, end, shift;
    };
    int m_inner = 0;           // samples read from two source pixels
    std::vector<int> m_source; // each sample's first source sample
    std::vector<short> m_taps; // each sample's two weights, 2048 in all
    std::vector<Run> m_runs;
    template <class Out> void stretch(const uchar* src, Out* dst) const;
};

// OpenCV's linear resize of RGB888 rows to another height at the same
// width, byte for byte: each row made mixes two source rows.
class LxHeightStretch {
public:
    // Heights in rows, both at least 1.
    LxHeightStretch(int from, int to);
    // The two source rows row y mixes: neighbours, or the same at an edge.
    int upperRow(int y) const { return m_upper[size_t(y)]; }
    int lowerRow(int y) const { return m_lower[size_t(y)]; }
    // Row y's `bytes` samples from its two source rows.
    void operator()(const uchar* upper, const uchar* lower, int y, uchar* dst, int bytes) const;
    // The same from two rows of LxRowStretch::sums(), when the width
    // changes too.
    void operator()(const short* upper, const short* lower, int y, uchar* dst, int samples) const;
    // Mixes without SSE2 even where it is there (for tests comparing the
    // two).
    static bool plain;

private:
    std::vector<int> m_upper, m_lower;
    std::vector<short> m_weights; // each row's two, 2048 in all
};
