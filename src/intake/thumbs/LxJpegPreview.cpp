#include "LxJpegPreview.h"

#include "LxPixelBudget.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace {
// libjpeg reports fatal errors through this handler; it unwinds to decode().
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool damaged = false; // a warning: corrupt or missing data in what was read
};

void onError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Level -1 is a warning about the data (premature end, corrupt entropy data);
// trace messages (levels >= 0) are ignored.
void onMessage(j_common_ptr cinfo, int level) {
    if (level < 0) reinterpret_cast<ErrorManager*>(cinfo->err)->damaged = true;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// True once every component has at least its DC coefficients.
bool haveAllDc(const jpeg_decompress_struct& cinfo) {
    for (int c = 0; c < cinfo.num_components; ++c)
        if (cinfo.coef_bits[c][0] < 0) return false;
    return true;
}

// Reads scans until the DC coefficients of every component are in; false at
// the end of the data without them.
bool consumeDcScans(jpeg_decompress_struct& cinfo) {
    for (;;) {
        const int status = jpeg_consume_input(&cinfo);
        if (status == JPEG_SUSPENDED) return false;
        if (status == JPEG_REACHED_EOI) return haveAllDc(cinfo);
        if (status == JPEG_SCAN_COMPLETED && haveAllDc(cinfo)) return true;
    }
}

// The coefficient memory of this frame, plus headroom for libjpeg's own
// tables; frames are within the pixel budget by now.
long maxCoefficientMemory(const jpeg_decompress_struct& cinfo) {
    int64_t blocks = 0;
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& comp = cinfo.comp_info[c];
        const int64_t cols =
            (int64_t(cinfo.image_width) * comp.h_samp_factor + 8 * cinfo.max_h_samp_factor - 1) /
            (8 * cinfo.max_h_samp_factor);
        const int64_t rows =
            (int64_t(cinfo.image_height) * comp.v_samp_factor + 8 * cinfo.max_v_samp_factor - 1) /
            (8 * cinfo.max_v_samp_factor);
        // Padding to whole MCUs adds at most one block row and column per sample.
        blocks += (cols + comp.h_samp_factor) * (rows + comp.v_samp_factor);
    }
    return long(blocks * int64_t(sizeof(JBLOCK)) + (16L << 20));
}

// Reads the header and the DC scans and starts an eighth-scale output pass;
// false when this file is not one to take this road. May longjmp out.
bool prepare(jpeg_decompress_struct& cinfo, const QSize& bound, QSize& target) {
    jpeg_read_header(&cinfo, TRUE);
    if (!cinfo.progressive_mode) return false;
    if (!lxWithinPixelBudget(cinfo.image_width, cinfo.image_height)) return false;
    // Buffered mode keeps whole-image coefficient arrays: bound them by what
    // a photo within the budget needs, so a forged frame fails here instead
    // of allocating; libjpeg then reports "backing store not supported".
    cinfo.mem->max_memory_to_use = maxCoefficientMemory(cinfo);
    if (cinfo.jpeg_color_space != JCS_YCbCr && cinfo.jpeg_color_space != JCS_GRAYSCALE)
        return false;
    target =
        QSize(int(cinfo.image_width), int(cinfo.image_height)).scaled(bound, Qt::KeepAspectRatio);
    if (int(cinfo.image_width) / 8 < target.width() ||
        int(cinfo.image_height) / 8 < target.height())
        return false;
    cinfo.buffered_image = TRUE;
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    // As the reader's own scaled decode does: box chroma upsampling at this size.
    cinfo.do_fancy_upsampling = FALSE;
    cinfo.out_color_space = cinfo.num_components == 1 ? JCS_GRAYSCALE : JCS_EXT_BGRX;
    jpeg_start_decompress(&cinfo);
    // A file damaged within its first scans goes to the ordinary reader,
    // which decides what such a file shows.
    if (!consumeDcScans(cinfo) || reinterpret_cast<ErrorManager*>(cinfo.err)->damaged) return false;
    jpeg_start_output(&cinfo, cinfo.input_scan_number);
    return true;
}
// The libjpeg calls of each phase sit in a function of their own with its own
// jump point: a longjmp then never crosses a frame that holds C++ objects.
bool startPreview(jpeg_decompress_struct& cinfo, ErrorManager& errors, std::FILE* file,
                  const QSize& bound, QSize& target) {
    if (setjmp(errors.jump) != 0) return false;
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    return prepare(cinfo, bound, target);
}

bool readPreview(jpeg_decompress_struct& cinfo, ErrorManager& errors, uchar* bits,
                 qsizetype stride) {
    if (setjmp(errors.jump) != 0) return false;
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = bits + qsizetype(cinfo.output_scanline) * stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_output(&cinfo);
    return !errors.damaged;
}
} // namespace

QImage LxJpegPreview::decode(const QString& path, const QSize& bound) {
    if (bound.isEmpty()) return QImage();
    std::unique_ptr<std::FILE, FileCloser> file(
        std::fopen(QFile::encodeName(path).constData(), "rb"));
    if (!file) return QImage();
    jpeg_decompress_struct cinfo{};
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    QSize target;
    QImage image;
    if (startPreview(cinfo, errors, file.get(), bound, target))
        image =
            QImage(int(cinfo.output_width), int(cinfo.output_height),
                   cinfo.num_components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    const bool read =
        !image.isNull() && readPreview(cinfo, errors, image.bits(), image.bytesPerLine());
    // Stops here: the refinement scans are never read.
    jpeg_destroy_decompress(&cinfo);
    if (!read) return QImage();
    return image.convertToFormat(QImage::Format_RGB32)
        .scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
