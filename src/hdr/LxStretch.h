#pragma once
#include <QImage>
#include <QSize>

// Bilinear stretch of a 32-bit photo (B, G, R, X bytes: RGB32 or ARGB32, the
// alpha dropped) straight into an RGB888 image of `target` size. Doing the
// format change inside the resampling spares one full pass and one copy of
// the photo; the size rounding of the working image changes a photo by a
// few pixels only, so the result is the photo itself, smoothly stretched.
// Null for other formats or when memory runs out.
QImage lxStretchToRgb888(const QImage& source, const QSize& target);
