#pragma once

// Status codes of the denoiser library: 0 success, negative failure.
enum {
    SLD_OK = 0,
    SLD_ERR_FAIL = -1,     // missing pyramid layers; failed mutex or condition operation
    SLD_ERR_ARG = -2,      // invalid argument, or a blob that does not parse
    SLD_ERR_FORMAT = -101, // unsupported image format
    SLD_ERR_MEMORY = -201, // allocation (or thread start) failed; nothing is left allocated
};
