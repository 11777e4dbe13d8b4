#include "align.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdlib>

namespace cv {

namespace {

// A coarsest level shorter than this holds too few samples to compare: every
// candidate ties there, and the tie doubles into a large false shift.
constexpr int kMinCoarseSide = 16;

// Packed comparison bitmap: bit 0 = above the median, bit 1 = outside the
// exclusion band. One byte per pixel keeps the shift search to one plane.
constexpr uchar kAbove = 1, kOutside = 2;

int floorLog2(int v) {
    int r = -1;
    for (; v > 0; v >>= 1)
        ++r;
    return r;
}

// One above the histogram bin where half of the pixels are reached; 0 below two pixels.
int medianValue(const Mat& img) {
    const int64 total = int64(img.rows) * img.cols;
    if (total < 2) return 0;
    int64 hist[256] = {};
    for (int y = 0; y < img.rows; ++y) {
        const uchar* p = img.ptr<uchar>(y);
        for (int x = 0; x < img.cols; ++x)
            ++hist[p[x]];
    }
    const int64 half = total / 2;
    int64 sum = 0;
    for (int k = 0; k < 256; ++k) {
        sum += hist[k];
        if (sum >= half) return k + 1;
    }
    return 256;
}

// Every second pixel of every second row, without averaging.
void decimate(const Mat& src, Mat& dst) {
    dst.create(src.rows / 2, src.cols / 2, CV_8UC1);
    for (int y = 0; y < dst.rows; ++y) {
        const uchar* s = src.ptr<uchar>(2 * y);
        uchar* d = dst.ptr<uchar>(y);
        for (int x = 0; x < dst.cols; ++x)
            d[x] = s[2 * x];
    }
}

// Threshold and exclusion tables for one median: img > median, |img - median| > range.
void bitmapTables(int median, int exclude_range, Mat& tbLut, Mat& ebLut) {
    tbLut.create(1, 256, CV_8UC1);
    ebLut.create(1, 256, CV_8UC1);
    for (int v = 0; v < 256; ++v) {
        tbLut.at<uchar>(v) = v > median ? 255 : 0;
        ebLut.at<uchar>(v) = std::abs(v - median) > exclude_range ? 255 : 0;
    }
}

// Grey image into a packed bitmap thresholded at its own median.
void packBitmap(const Mat& grey, int exclude_range, Mat& packed) {
    const int median = medianValue(grey);
    Mat lut(1, 256, CV_8UC1);
    for (int v = 0; v < 256; ++v)
        lut.at<uchar>(v) = uchar((v > median ? kAbove : 0) |
                                 (std::abs(v - median) > exclude_range ? kOutside : 0));
    LUT(grey, lut, packed);
}

// Packed bitmaps from the finest level (0) to the coarsest (depth - 1).
std::vector<Mat> bitmapPyramid(const Mat& grey, int depth, int exclude_range) {
    std::vector<Mat> levels(depth);
    Mat current = grey, next;
    for (int k = 0; k < depth; ++k) {
        if (k + 1 < depth) decimate(current, next);
        packBitmap(current, exclude_range, levels[k]);
        current = next;
        next = Mat();
    }
    return levels;
}

// Differing, non-excluded bits between b0 and b1 moved by s; pixels the moved
// image does not cover agree, as they would against a zero-filled shift.
int64 shiftedDifference(const Mat& b0, const Mat& b1, Point s) {
    const int w = b0.cols - std::abs(s.x), h = b0.rows - std::abs(s.y);
    if (w <= 0 || h <= 0) return 0;
    const int x0 = std::max(s.x, 0), y0 = std::max(s.y, 0);
    const int x1 = std::max(-s.x, 0), y1 = std::max(-s.y, 0);
    int64 count = 0;
    for (int r = 0; r < h; ++r) {
        const uchar* p = b0.ptr<uchar>(y0 + r) + x0;
        const uchar* q = b1.ptr<uchar>(y1 + r) + x1;
        unsigned rowCount = 0;
        for (int i = 0; i < w; ++i) {
            const unsigned a = p[i], b = q[i];
            rowCount += ((a ^ b) & ((a & b) >> 1)) & kAbove;
        }
        count += rowCount;
    }
    return count;
}

// Coarse-to-fine 3 x 3 search; the doubled shift stays unless a candidate is strictly better.
Point searchShift(const std::vector<Mat>& ref, const std::vector<Mat>& img) {
    Point shift(0, 0);
    for (int level = int(ref.size()) - 1; level >= 0; --level) {
        shift *= 2;
        Point best = shift;
        int64 minErr = shiftedDifference(ref[level], img[level], shift);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                const Point test = shift + Point(dx, dy);
                const int64 err = shiftedDifference(ref[level], img[level], test);
                if (err < minErr) {
                    best = test;
                    minErr = err;
                }
            }
        }
        shift = best;
    }
    return shift;
}

} // namespace

class AlignIndexMTBImpl final : public AlignMTB {
public:
    AlignIndexMTBImpl(int max_bits, int exclude_range, bool cut, int index)
        : name("AlignIndexMTB"), max_bits(max_bits), exclude_range(exclude_range), cut(cut),
          index(index) {}

    void process(InputArrayOfArrays src, std::vector<Mat>& dst, InputArray, InputArray) override {
        process(src, dst);
    }

    void process(InputArrayOfArrays src, std::vector<Mat>& dst) override;
    Point calculateShift(InputArray img0, InputArray img1) override;
    void shiftMat(InputArray src, OutputArray dst, const Point shift) override;
    void computeBitmaps(InputArray img, OutputArray tb, OutputArray eb) override;

    int getMaxBits() const override { return max_bits; }
    void setMaxBits(int val) override { max_bits = val; }
    int getExcludeRange() const override { return exclude_range; }
    void setExcludeRange(int val) override { exclude_range = val; }
    bool getCut() const override { return cut; }
    void setCut(bool val) override { cut = val; }

    void write(FileStorage& fs) const override {
        writeFormat(fs);
        fs << "name" << name << "max_bits" << max_bits << "exclude_range" << exclude_range << "cut"
           << static_cast<int>(cut);
    }

    void read(const FileNode& fn) override {
        FileNode n = fn["name"];
        CV_Assert(n.isString() && String(n) == name);
        max_bits = fn["max_bits"];
        exclude_range = fn["exclude_range"];
        int cut_val = fn["cut"];
        cut = (cut_val != 0);
    }

private:
    String name;
    int max_bits;
    int exclude_range;
    bool cut;
    int index;
};

void AlignIndexMTBImpl::process(InputArrayOfArrays _src, std::vector<Mat>& dst) {
    std::vector<Mat> src;
    _src.getMatVector(src);
    const int n = int(src.size());
    dst.resize(n);
    if (n == 0) return;
    const int r = index >= 0 ? index : n / 2;
    CV_Assert(r < n);
    for (const Mat& m : src)
        CV_Assert(m.size() == src[r].size() && m.type() == src[r].type());

    const int depth = alignIndexMTBDepth(src[r].size(), max_bits);
    std::vector<Point> shifts(n, Point(0, 0));
    if (depth > 0) {
        Mat grey;
        cvtColor(src[r], grey, COLOR_RGB2GRAY);
        const std::vector<Mat> ref = bitmapPyramid(grey, depth, exclude_range);
        for (int i = 0; i < n; ++i) {
            if (i == r) continue;
            cvtColor(src[i], grey, COLOR_RGB2GRAY);
            shifts[i] = searchShift(ref, bitmapPyramid(grey, depth, exclude_range));
        }
    }

    if (!cut) {
        for (int i = 0; i < n; ++i) {
            if (i == r)
                dst[i] = src[i];
            else
                shiftMat(src[i], dst[i], shifts[i]);
        }
        return;
    }
    Point maxS(0, 0), minS(0, 0);
    for (const Point& s : shifts) {
        maxS = Point(std::max(maxS.x, s.x), std::max(maxS.y, s.y));
        minS = Point(std::min(minS.x, s.x), std::min(minS.y, s.y));
    }
    const Size size = src[0].size();
    const Rect common(maxS.x, maxS.y, minS.x + size.width - maxS.x, minS.y + size.height - maxS.y);
    if (common.width <= 0 || common.height <= 0)
        CV_Error(Error::StsOutOfRange, "the aligned images have no area in common");
    // A shifted image cut to the common area is the unshifted source seen
    // through a moved window, so no shifted copy is ever made.
    for (int i = 0; i < n; ++i)
        dst[i] = src[i](common - shifts[i]);
}

Point AlignIndexMTBImpl::calculateShift(InputArray _img0, InputArray _img1) {
    Mat img0 = _img0.getMat();
    Mat img1 = _img1.getMat();
    CV_Assert(img0.channels() == 1 && img0.type() == img1.type());
    CV_Assert(img0.size() == img1.size());
    const int depth = alignIndexMTBDepth(img0.size(), max_bits);
    if (depth <= 0) return Point(0, 0);
    return searchShift(bitmapPyramid(img0, depth, exclude_range),
                       bitmapPyramid(img1, depth, exclude_range));
}

void AlignIndexMTBImpl::shiftMat(InputArray _src, OutputArray _dst, const Point shift) {
    Mat src = _src.getMat();
    Mat res = Mat::zeros(src.size(), src.type());
    const int w = src.cols - std::abs(shift.x), h = src.rows - std::abs(shift.y);
    // A shift beyond the image leaves nothing covered: all zeros.
    if (w > 0 && h > 0) {
        src(Rect(std::max(-shift.x, 0), std::max(-shift.y, 0), w, h))
            .copyTo(res(Rect(std::max(shift.x, 0), std::max(shift.y, 0), w, h)));
    }
    res.copyTo(_dst);
}

void AlignIndexMTBImpl::computeBitmaps(InputArray _img, OutputArray tb, OutputArray eb) {
    Mat img = _img.getMat();
    CV_Assert(img.type() == CV_8UC1);
    Mat tbLut, ebLut;
    bitmapTables(medianValue(img), exclude_range, tbLut, ebLut);
    LUT(img, tbLut, tb);
    LUT(img, ebLut, eb);
}

int alignIndexMTBDepth(Size size, int max_bits) {
    const int longer = std::max(size.width, size.height);
    const int shorter = std::min(size.width, size.height);
    if (longer <= 0) return 0;
    int depth = std::min(max_bits, floorLog2(longer));
    while (depth > 0 && (shorter >> (depth - 1)) < kMinCoarseSide)
        --depth;
    return std::max(depth, 0);
}

Ptr<AlignMTB> createAlignIndexMTB(int max_bits, int exclude_range, bool cut, int index) {
    return makePtr<AlignIndexMTBImpl>(max_bits, exclude_range, cut, index);
}

} // namespace cv
