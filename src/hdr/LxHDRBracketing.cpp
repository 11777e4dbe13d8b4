#include "LxHDREngineController.h"

#include "LxGhostMask.h"
#include "LxHDRHelper.h"
#include "LxHDRMerge.h"
#include "LxPixelBudget.h"
#include "LxThreadBudget.h"
#include "QCVHelper.h"
#include "cvAlign/align.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <sys/mman.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// One decoded photo, kept for the merge.
struct LxExposureRecord {
    QString path;
    // CV_8UC3 (B, G, R) of its own, or CV_8UC4 (B, G, R, X) where it was
    // decoded, inside the radiance map's memory (see LxDecodeSlots).
    cv::Mat image;
    double exposure;
    cv::MTBPyramid bitmaps; // the aligner's of `image`
};

// Exclusion band of the aligner around each photo's median, in grey levels.
constexpr int kExcludeRange = 6;
// Asks the kernel for transparent huge pages under a new frame-sized matrix,
// before anything touches it. The decoding workers' heaps grow without the
// allocator asking, so a 12 MP frame was faulted in 4 KB at a time: 9,000
// faults, each a trip through the hypervisor, longer than turning the frame.
void preferHugePages(const cv::Mat& m) {
#if defined(MADV_HUGEPAGE)
    const uintptr_t page = 4096, from = (uintptr_t(m.datastart) + page - 1) & ~(page - 1);
    const uintptr_t to = uintptr_t(m.dataend) & ~(page - 1);
    if (to > from + (uintptr_t(2) << 20))
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)m;
#endif
}

// The decoded photo as a B, G, R matrix owning its pixels. (Packing the
// decoded image where it lies was tried: on huge pages a fresh matrix is
// faster, and the packed image's heap stayed in pieces, 100 MB higher at
// the peak of nine frames.)
cv::Mat toBgrMatrix(const QImage& decoded) {
    if (decoded.format() == QImage::Format_RGB32) {
        // The same bytes as the RGB888 route, in one pass with no
        // intermediate image: a 12 MP photo spares 36 MB and a copy.
        const cv::Mat bgra(decoded.height(), decoded.width(), CV_8UC4,
                           const_cast<uchar*>(decoded.constBits()), size_t(decoded.bytesPerLine()));
        cv::Mat bgr(bgra.size(), CV_8UC3);
        preferHugePages(bgr);
        cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
        return bgr;
    }
    const QImage rgb = decoded.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) throw std::bad_alloc();
    return QCVHelper::QImage2cvMat(rgb, true);
}

// A 32-bit photo packed to B, G, R in its own memory, row by row (each
// packed row ends before the next row's pixels begin), as a matrix that
// borrows that memory. Saves a frame-sized buffer for photos still to turn.
cv::Mat packInPlace(QImage& decoded) {
    const int w = decoded.width(), h = decoded.height();
    uchar* base = decoded.bits(); // the image is ours alone: no copy is made
    const size_t stride = size_t(decoded.bytesPerLine()), packed = size_t(w) * 3;
    std::vector<uchar> spare(packed);
    for (int y = 0; y < h; ++y) {
        uchar* from = base + size_t(y) * stride;
        uchar* to = base + size_t(y) * packed;
        // The first rows still overlap their own pixels: packed aside.
        const bool overlaps = to + packed > from;
        cv::Mat out(1, w, CV_8UC3, overlaps ? spare.data() : to);
        cv::cvtColor(cv::Mat(1, w, CV_8UC4, from), out, cv::COLOR_BGRA2BGR);
        if (overlaps) std::memmove(to, spare.data(), packed);
    }
    return cv::Mat(h, w, CV_8UC3, base);
}

// Pixels per side of the square tiles a quarter turn copies: a tile's
// source rows (64 x 64 x 3 bytes) stay in the first-level cache while its
// columns are read, which OpenCV's transpose of 3-byte pixels does not do.
constexpr int kTurnTile = 64;

// A quarter turn of a 32-bit photo (B, G, R, A bytes) into a new B, G, R
// matrix of decoded.height() columns: out(r, c) = in(c or its mirror, r or
// its mirror). One pass, a 4-byte load and a 4-byte store a pixel; each
// store's fourth byte is the next pixel's first, written after it.
cv::Mat quarterTurn(const QImage& decoded, bool mirrorRows, bool mirrorCols) {
    const int h = decoded.height(), w = decoded.width();
    const uchar* base = decoded.constBits();
    const size_t stride = size_t(decoded.bytesPerLine());
    cv::Mat out(w, h, CV_8UC3);
    preferHugePages(out);
    for (int r0 = 0; r0 < w; r0 += kTurnTile) {
        for (int c0 = 0; c0 < h; c0 += kTurnTile) {
            const int r1 = std::min(w, r0 + kTurnTile), c1 = std::min(h, c0 + kTurnTile);
            // The row's last pixel is stored as three bytes.
            const int whole = c1 == h ? c1 - 1 : c1;
            for (int r = r0; r < r1; ++r) {
                uchar* d = out.ptr<uchar>(r) + 3 * c0;
                const size_t x = 4 * size_t(mirrorCols ? w - 1 - r : r);
                auto from = [&](int c) {
                    return base + size_t(mirrorRows ? h - 1 - c : c) * stride + x;
                };
                int c = c0;
                for (; c < whole; ++c, d += 3)
                    std::memcpy(d, from(c), 4);
                for (; c < c1; ++c, d += 3)
                    std::memcpy(d, from(c), 3);
            }
        }
    }
    return out;
}

// `bgr` turned upright as the toolkit turns a photo for its EXIF
// orientation (mirror or flip, then a quarter turn), into a new matrix.
cv::Mat turnUpright(const cv::Mat& bgr, QImageIOHandler::Transformations turn) {
    cv::Mat out;
    switch (int(turn)) {
    case QImageIOHandler::TransformationMirror:
        cv::flip(bgr, out, 1);
        break;
    case QImageIOHandler::TransformationFlip:
        cv::flip(bgr, out, 0);
        break;
    case QImageIOHandler::TransformationRotate180:
        cv::flip(bgr, out, -1);
        break;
    case QImageIOHandler::TransformationRotate90: // clockwise
        cv::rotate(bgr, out, cv::ROTATE_90_CLOCKWISE);
        break;
    case QImageIOHandler::TransformationRotate270:
        cv::rotate(bgr, out, cv::ROTATE_90_COUNTERCLOCKWISE);
        break;
    case QImageIOHandler::TransformationFlipAndRotate90: // the transpose
        cv::transpose(bgr, out);
        break;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        cv::transpose(bgr, out);
        cv::flip(out, out, -1);
        break;
    default:
        out = bgr.clone();
    }
    return out;
}

// The decoded photo as an upright B, G, R matrix owning its pixels. Its
// memory is packed in place only when `packable` (the gaps between its rows
// hold nothing else).
cv::Mat toUprightBgr(QImage& decoded, QImageIOHandler::Transformations turn, bool packable) {
    if (turn == QImageIOHandler::TransformationNone) return toBgrMatrix(decoded);
    if (decoded.format() != QImage::Format_RGB32) return turnUpright(toBgrMatrix(decoded), turn);
    // The quarter turns of 32-bit photos (phones in portrait) in one pass.
    switch (int(turn)) {
    case QImageIOHandler::TransformationRotate90:
        return quarterTurn(decoded, true, false);
    case QImageIOHandler::TransformationRotate270:
        return quarterTurn(decoded, false, true);
    case QImageIOHandler::TransformationFlipAndRotate90:
        return quarterTurn(decoded, false, false);
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return quarterTurn(decoded, true, true);
    default:
        return turnUpright(packable ? packInPlace(decoded) : toBgrMatrix(decoded), turn);
    }
}

// The radiance map's memory, made before the first frame is decoded and
// lent to the decoders: the pages they fill are the pages the merge then
// writes, faulted in by the kernel once, and no decoded frame needs fresh
// memory (at 48 MP, 192 MB a frame that the kernel would zero first).
//
// Up to three frames are laid out row by row: row y of frame i at byte
// 4 w i of the map's row y. Upright 32-bit photos then stay where they were
// decoded through the merge (see lxMergeExposures), and no B, G, R copy of
// them is made either. More frames are lent a whole frame's slot each.
class LxDecodeSlots {
public:
    LxDecodeSlots(const cv::Mat& store, QSize stored, int count) {
        const size_t w = size_t(std::max(stored.width(), 0));
        const size_t frame = w * size_t(std::max(stored.height(), 0)) * 4;
        if (store.empty() || frame == 0) return;
        m_bytes = frame;
        m_store = store.data;
        m_storeBytes = store.total() * store.elemSize();
        if (size_t(count) * 4 * w <= store.step[0]) {
            m_pitch = store.step[0];
            m_rowBytes = 4 * w;
            return;
        }
        for (size_t at = 0; at + frame <= m_storeBytes; at += frame)
            m_free.push_back(store.data + at), m_unused.push_back(store.data + at);
    }
    // True when each frame has its own rows in the map (see above).
    bool interleaved() const { return m_pitch != 0; }
    // Memory for frame `index`: its rows, or a free slot (empty when all
    // are lent).
    LxDecodeBuffer take(int index) {
        if (interleaved()) {
            const size_t at = size_t(index) * m_rowBytes;
            return LxDecodeBuffer{m_store + at, m_storeBytes - at, m_pitch, m_rowBytes};
        }
        return takeFrom(m_free, m_unused);
    }
    // Has the kernel fault in the slots no decoder has used, on a core that
    // has no frame left to decode while another still decodes: two decoders
    // fill two of the three slots, and the last frame of an odd count
    // decodes alone. Stops once `done` is set: the merge, on every core,
    // faults in the rest sooner than one core would.
    void faultInUnused(const std::atomic<bool>& done) {
        std::vector<LxDecodeBuffer> idle;
        for (LxDecodeBuffer b = takeUnused(); b.data; b = takeUnused())
            idle.push_back(b);
        for (const LxDecodeBuffer& b : idle) {
            for (size_t at = 0; at < b.bytes && !done; at += kPageBytes)
                static_cast<volatile uchar*>(b.data)[at] = 0;
            give(b);
        }
    }
    // Takes back a slot; a frame's rows stay lent.
    void give(const LxDecodeBuffer& b) {
        if (!b.data || interleaved()) return;
        std::lock_guard<std::mutex> guard(m_lock);
        m_free.push_back(b.data);
    }

private:
    static constexpr size_t kPageBytes = 4096;
    LxDecodeBuffer takeUnused() { return takeFrom(m_unused, m_free); }
    // The last slot of `list`, taken out of `other` too; empty if none.
    LxDecodeBuffer takeFrom(std::vector<uchar*>& list, std::vector<uchar*>& other) {
        std::lock_guard<std::mutex> guard(m_lock);
        if (list.empty()) return LxDecodeBuffer();
        LxDecodeBuffer b{list.back(), m_bytes};
        list.pop_back();
        other.erase(std::remove(other.begin(), other.end(), b.data), other.end());
        return b;
    }

    std::mutex m_lock;
    std::vector<uchar*> m_free;
    std::vector<uchar*> m_unused; // never lent: their pages are not yet in
    size_t m_bytes = 0;
    uchar* m_store = nullptr;
    size_t m_storeBytes = 0;
    size_t m_pitch = 0;    // of the map's rows, when frames are laid out in them
    size_t m_rowBytes = 0; // of one frame's row there
};

// A slot for the time of one frame's decode.
struct LxBorrowedSlot {
    LxDecodeSlots& lender;
    LxDecodeBuffer buffer;
    LxBorrowedSlot(LxDecodeSlots& s, int index) : lender(s), buffer(s.take(index)) {}
    ~LxBorrowedSlot() { lender.give(buffer); }
    LxBorrowedSlot(const LxBorrowedSlot&) = delete;
    LxBorrowedSlot& operator=(const LxBorrowedSlot&) = delete;
};

// One frame as a decoding worker leaves it.
struct LxDecodedFrame {
    bool done = false;       // failed, or decoded with its bitmaps made
    int code = LxHDRSuccess; // of its decode
    QString refusal;
    QSize size;
    LxExposureRecord record;
};

// Decodes, checks and estimates every file. Frames are decoded side by side
// (each decoder is single-threaded), but judged in order: the first frame
// that fails, or differs in size from the first, decides the result, as a
// reading one by one would. Nothing new is started once a frame failed or
// the reading was cancelled. `decoded(n)` is told, on the calling thread,
// once the first n frames are in and stops the reading by returning false.
int readExposures(const QList<QString>& files, LxDecodeSlots& lender,
                  std::vector<LxExposureRecord>& records, QString& refusal,
                  const std::function<bool(int)>& decoded) {
    const int count = int(files.size());
    std::vector<LxDecodedFrame> frames(static_cast<size_t>(count));
    std::mutex lock;
    std::condition_variable changed;
    int next = 0, inFlight = 0;
    bool stop = false;           // no further frame is decoded
    bool abandon = false;        // nor any bitmaps made
    std::vector<int> bitmapsDue; // decoded frames still without the aligner's bitmaps
    std::atomic<bool> allDecoded{false};
    // Decodes frame `index` into `frame`, all but the aligner's bitmaps.
    auto decode = [&](int index, LxDecodedFrame& frame) {
        // Declared first, so the photo borrowing it goes first.
        LxBorrowedSlot borrowed(lender, index);
        LxPhoto photo = lxReadPhotoInto(files[index], borrowed.buffer);
        if (photo.status != LxPhoto::Ok) {
            frame.refusal = photo.failureText;
            frame.code = LxHDREngineController::readFailureCode(photo.status);
            return;
        }
        frame.code = LxHDRSuccess;
        frame.record.path = files[index];
        // Read before the packing, which may reuse the photo's memory.
        const bool upright = photo.turn == QImageIOHandler::TransformationNone;
        if (upright) frame.record.exposure = LxHDRHelper::exposureTime(photo.image);
        const bool inMap = lender.interleaved() && photo.image.constBits() == borrowed.buffer.data;
        if (inMap && upright)
            frame.record.image = cv::Mat(photo.image.height(), photo.image.width(), CV_8UC4,
                                         borrowed.buffer.data, borrowed.buffer.bytesPerLine);
        else
            frame.record.image = toUprightBgr(photo.image, photo.turn, !inMap);
        photo.image = QImage();
        const cv::Mat& bgr = frame.record.image;
        frame.size = QSize(bgr.cols, bgr.rows);
        // The estimate reads the upright photo's rows, as it always has.
        if (!upright)
            frame.record.exposure = LxHDRHelper::exposureTime(
                QImage(bgr.data, bgr.cols, bgr.rows, qsizetype(bgr.step), QImage::Format_BGR888));
    };
    // Decoding comes first: a core that has decoded a frame goes on to the
    // next file, and the aligner's bitmaps of the frames decoded so far are
    // made by a core with no file left, while the last ones decode.
    auto work = [&] {
        for (;;) {
            int index = 0;
            bool decoding = false;
            bool overCores = false;
            {
                std::unique_lock<std::mutex> guard(lock);
                if (!stop && next < count) {
                    index = next++;
                    ++inFlight;
                    decoding = true;
                } else if (!abandon && !bitmapsDue.empty()) {
                    const auto first = std::min_element(bitmapsDue.begin(), bitmapsDue.end());
                    index = *first;
                    bitmapsDue.erase(first);
                    // The last bitmaps hold up the search while other cores
                    // have nothing left; earlier ones would slow the decoding
                    // that follows them.
                    overCores = next >= count && inFlight == 0 && bitmapsDue.empty();
                } else {
                    const bool othersDecode = inFlight > 0 && !stop;
                    guard.unlock();
                    if (othersDecode) lender.faultInUnused(allDecoded);
                    return;
                }
            }
            if (decoding) {
                LxDecodedFrame frame;
                try {
                    decode(index, frame);
                } catch (const std::exception&) {
                    frame.code = LxHDRError;
                }
                std::lock_guard<std::mutex> guard(lock);
                if (--inFlight == 0 && next >= count) allDecoded = true;
                if (frame.code != LxHDRSuccess) {
                    stop = true;
                    frame.done = true;
                } else {
                    bitmapsDue.push_back(index);
                }
                frames[size_t(index)] = std::move(frame);
                changed.notify_all();
                continue;
            }
            // The frame is this core's alone until it is marked done.
            LxDecodedFrame& frame = frames[size_t(index)];
            try {
                frame.record.bitmaps = cv::alignIndexMTBPyramid(
                    frame.record.image, LxHDRHelper::alignmentBits(size_t(count)), kExcludeRange,
                    overCores);
            } catch (const std::exception&) {
                frame.code = LxHDRError;
            }
            std::lock_guard<std::mutex> guard(lock);
            if (frame.code != LxHDRSuccess) stop = true;
            frame.done = true;
            changed.notify_all();
        }
    };
    // One frame in flight per core: each holds a decoded photo beside its
    // matrix for a moment.
    const int workers = std::min(count, lxThreadBudget());
    std::vector<std::thread> threads;
    for (int i = 0; i < workers; ++i)
        threads.emplace_back(work);
    auto finish = [&](int code) {
        {
            std::lock_guard<std::mutex> guard(lock);
            stop = abandon = true;
        }
        allDecoded = true; // no worker lingers over spare pages
        for (std::thread& t : threads)
            t.join();
        return code;
    };
    int code = LxHDRSuccess;
    QSize firstSize;
    records.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [&] { return frames[size_t(i)].done || (stop && next <= i); });
        if (!frames[size_t(i)].done) break; // never started: an earlier frame failed
        LxDecodedFrame frame = std::move(frames[size_t(i)]);
        guard.unlock();
        if (frame.code != LxHDRSuccess) {
            refusal = frame.refusal;
            code = frame.code;
            break;
        }
        if (records.empty()) {
            firstSize = frame.size;
        } else if (frame.size != firstSize) {
            code = LxHDRSizeMismatch;
            break;
        }
        records.push_back(std::move(frame.record));
        if (!decoded(int(records.size()))) {
            code = LxHDRCancelled;
            break;
        }
    }
    return finish(code);
}

} // namespace

int LxHDREngineController::initBracketingMode(QList<QImage>&) {
    // The decoded photos are not handed back: nothing reads them in this mode,
    // and keeping them would hold one more frame per photo through the merge.
    try {
        std::vector<LxExposureRecord> records;
        const int total = int(files.size());
        if (!reportStep(LxAnalysisStep::Decoding, 0, total)) return LxHDRCancelled;
        // The map's memory, lent to the decoders first (see LxDecodeSlots).
        // Not while an earlier map is kept: two would live side by side.
        const QSize stored = hdr.empty() ? lxStoredPhotoSize(files.first()) : QSize();
        cv::Mat store;
        if (stored.isValid() && lxWithinPixelBudget(stored.width(), stored.height())) {
            try {
                // A row more than the map: room for the working picture's
                // one more row when it is made in this memory (see
                // pictureOverMap).
                store.create(stored.height() + 1, stored.width(), CV_32FC3);
            } catch (const std::exception&) {
                store.release(); // the merge will ask again, and may yet get it
            }
        }
        LxDecodeSlots lender(store, stored, total);
        const int code = readExposures(files, lender, records, failureText, [&](int done) {
            return reportStep(LxAnalysisStep::Decoding, done, total);
        });
        if (code != LxHDRSuccess) return code;
        // Frames left in the map's rows are merged there only all together
        // and untouched; otherwise they move out first.
        const bool allInMap = std::all_of(records.begin(), records.end(),
                                          [](const auto& r) { return r.image.type() == CV_8UC4; });
        if (!allInMap || m_removeGhosts)
            for (LxExposureRecord& r : records)
                if (r.image.type() == CV_8UC4) {
                    cv::Mat bgr(r.image.size(), CV_8UC3);
                    preferHugePages(bgr);
                    cv::cvtColor(r.image, bgr, cv::COLOR_BGRA2BGR);
                    r.image = bgr;
                }
        if (!reportStep(LxAnalysisStep::Aligning, 0, 1)) return LxHDRCancelled;

        std::vector<double> estimates;
        for (const LxExposureRecord& r : records)
            estimates.push_back(r.exposure);
        const LxMergePlan plan = LxHDRHelper::planMerge(estimates);
        // Chosen once, for the aligner, the ghost mask and the EXIF: the
        // frame that first reaches 1.0, else the middle one.
        const int reference = plan.reference >= 0 ? plan.reference : int(plan.order.size()) / 2;
        // One list, darkest first, taking the frames over.
        std::vector<float> times;
        std::vector<LxExposureRecord> ordered;
        ordered.reserve(records.size()); // a record copied on growth would copy its bitmaps
        for (int i : plan.order) {
            times.push_back(float(records[size_t(i)].exposure));
            ordered.push_back(std::move(records[size_t(i)]));
        }
        records.clear();
        const QString referencePath = ordered[size_t(reference)].path;

        // Each frame's shift onto the reference, the frames side by side.
        const int n = int(ordered.size());
        std::vector<cv::Point> shifts(size_t(n), cv::Point(0, 0));
        cv::parallel_for_(cv::Range(0, n), [&](const cv::Range& range) {
            for (int i = range.start; i < range.end; ++i)
                if (i != reference)
                    shifts[size_t(i)] = cv::alignIndexMTBShift(ordered[size_t(reference)].bitmaps,
                                                               ordered[size_t(i)].bitmaps);
        });
        std::vector<cv::Mat> matrices;
        for (LxExposureRecord& r : ordered)
            matrices.push_back(std::move(r.image));
        ordered.clear();
        std::vector<cv::Mat> aligned = cv::alignIndexMTBCut(matrices, shifts);
        matrices.clear();

        // The previous map is replaced either way; dropping it first keeps
        // two radiance maps from living side by side.
        hdr.release();
        m_mergedRange.reset();
        if (!reportStep(LxAnalysisStep::Merging, 0, 1)) return LxHDRCancelled;
        if (m_removeGhosts) lxRemoveGhosts(aligned, reference);
        LxChannelRange range;
        hdr = lxMergeExposures(aligned, times, &range, store);
        store.release();
        m_mergedRange = range;
        // The tone map may write into a frame of its own, not into the map.
        if (aligned.front().type() == CV_8UC3) m_spareFrame = aligned.front();
        referenceFile = referencePath;
        return LxHDRSuccess;
    } catch (const std::exception&) {
        // cv::Exception and std::bad_alloc alike: every buffer above is owned
        // by a local, so unwinding has released it.
        hdr.release();
        return LxHDRError;
    }
}
