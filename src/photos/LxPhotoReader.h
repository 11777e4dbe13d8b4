#pragma once
#include <QImage>
#include <QString>

// One decoded photo, or why there is none.
struct LxPhoto {
    enum Status { Ok, TooLarge, Unreadable };
    Status status = Unreadable;
    QImage image;        // EXIF orientation applied; null unless Ok
    QString failureText; // the user's message naming the file and why; empty when Ok
};

// The one way a photo is read, for the analysis and the command line: with
// the EXIF orientation applied, a header over the pixel budget refused
// before any pixel memory, anything that is not a readable regular file
// refused before a decoder sees it (a FIFO would block for ever), camera RAW
// through the RAW reader alone, and a decode that reports missing data
// (a cut or damaged file the toolkit would fill with grey) refused.
LxPhoto lxReadPhoto(const QString& path);

// The message for a photo whose header claims more than the pixel budget.
QString lxTooLargeText(const QString& path, const QSize& size);

// Raises the toolkit's image allocation limit to the pixel budget, for the
// whole process; called once at start-up (lxReadPhoto() makes sure of it).
void lxSetPhotoAllocationLimit();
