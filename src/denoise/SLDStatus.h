#pragma once

// Status codes of the denoiser library: 0 success, negative failure.
enum {
    SLD_OK = 0,
    SLD_ERR_FAIL = -1,          // missing pyramid layers; failed mutex or condition operation
    SLD_ERR_ARG = -2,           // invalid argument, or a blob that does not parse
    SLD_ERR_FORMAT = -101,      // unsupported image format
    SLD_ERR_MISMATCH = -103,    // input and output offscreen images differ (flat interface)
    SLD_ERR_MEMORY = -201,      // allocation (or thread start) failed; nothing is left allocated
    SLD_ERR_TYPE = -401,        // denoiser type other than 0 or 1 (flat interface)
    SLD_ERR_GAIN_TYPE = -701,   // a detail gain applied to a block that is not signed 8-bit
    SLD_ERR_FILTER_KIND = -801, // a filter kind whose family is neither 1 nor 2
    SLD_STOPPED = -901,         // the progress callback asked to stop; the output is partial
};
