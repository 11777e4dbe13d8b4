#pragma once
#include <QByteArray>
#include <QImage>

// A JPEG of `image` at `quality` made by the toolkit's own writer on several
// cores at once: horizontal strips, each a whole number of MCU rows, are
// encoded side by side and joined into one baseline stream, each strip an
// interval between restart markers. Every block is coded from the same
// pixels with the same tables as in one pass, so the file decodes to the
// same pixels; it only carries the markers in addition. False (and `out`
// untouched) when the image is too small to gain from it or the writer's
// output is not a baseline stream the joining understands; the caller then
// writes it in one pass.
bool lxEncodeJpegInStrips(const QImage& image, int quality, QByteArray* out);

// Below this many pixels a JPEG is written in one pass.
constexpr qint64 kLxJpegStripMinPixels = 2'000'000;
