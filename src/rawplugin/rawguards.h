#pragma once

#include <cstddef>

// Checks of file structures that LibRaw 0.20 walks without bounds, made
// before LibRaw sees a file: it offers no cancellation, so a file that makes
// one of its parsers loop freezes the import page or the analysis for good.

// True unless one of the checks below finds the file malformed.
bool rawStructureSound(const unsigned char* data, size_t size);

// Structure check of ISO base-media files (Canon CR3) before LibRaw sees them.
// LibRaw 0.20 walks the boxes without checking that each one advances: a box
// whose size field is 1 with a 64-bit size of 0, or a metadata record of size
// 0, makes it loop forever with no way to cancel. Files that do not start
// with an "ftyp" box are not this format and pass unchecked.
//
// Sound means: every box LibRaw descends into holds boxes whose sizes are at
// least their header (8 bytes, or 16 with the 64-bit form), each inside its
// parent; size 0 (to the end of the file) only at the top level; and the
// records of a CTMD metadata track all have a size.
bool isoBoxesSound(const unsigned char* data, size_t size);

// Phase One (IIQ) headers: the metadata directory that LibRaw reads while
// identifying the file must fit in the file. Its entry count is not bounded
// there, and a count read past the end of the file is 2^32 - 1 iterations.
// Files without a Phase One header pass unchecked.
bool phaseOneSound(const unsigned char* data, size_t size);
