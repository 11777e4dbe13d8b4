#pragma once
#include <QImage>
#include <QImageIOHandler>
#include <QString>
#include <cstddef>

// One decoded photo, or why there is none.
struct LxPhoto {
    enum Status { Ok, TooLarge, Unreadable };
    Status status = Unreadable;
    QImage image;        // EXIF orientation applied; null unless Ok
    QString failureText; // the user's message naming the file and why; empty when Ok
    // The EXIF orientation still to apply to `image` (lxReadPhotoInto only).
    QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone;
};

// The one way a photo is read, for the analysis and the command line: with
// the EXIF orientation applied, a header over the pixel budget refused
// before any pixel memory, anything that is not a readable regular file
// refused before a decoder sees it (a FIFO would block for ever), camera RAW
// through the RAW reader alone, and a decode that reports missing data
// (a cut or damaged file the toolkit would fill with grey) refused.
LxPhoto lxReadPhoto(const QString& path);

// Memory a decoder may write a photo's pixels into.
struct LxDecodeBuffer {
    uchar* data = nullptr;
    size_t bytes = 0;
    size_t bytesPerLine = 0; // between rows' starts; 0: rows packed end to end
    size_t rowBytes = 0;     // the most a row may take (others' rows beside); 0: bytesPerLine
};

// As lxReadPhoto(), but a photo the decoder makes of 32-bit pixels that fit
// `buffer` is decoded into it (the image then borrows it, and must be gone
// before the buffer is), and the EXIF orientation is left to the caller in
// `turn`: memory already in use is spared the kernel's zeroing of fresh
// pages, and the photo its turned copy.
LxPhoto lxReadPhotoInto(const QString& path, const LxDecodeBuffer& buffer);

// The photo's stored size from its header, its orientation not applied;
// invalid when it cannot tell (no regular file, no header). Reads no pixels.
QSize lxStoredPhotoSize(const QString& path);

// The message for a photo whose header claims more than the pixel budget.
QString lxTooLargeText(const QString& path, const QSize& size);

// Raises the toolkit's image allocation limit to the pixel budget, for the
// whole process; called once at start-up (lxReadPhoto() makes sure of it).
void lxSetPhotoAllocationLimit();
