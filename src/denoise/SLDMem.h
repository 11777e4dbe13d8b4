#pragma once
#include <cstddef>

// Heap access of the denoiser. Every allocation of the library goes through SLDMalloc so that
// tests can make the n-th allocation (or thread start) fail and check that nothing leaks.

// malloc that honours the failure countdown; null on failure.
void* SLDMalloc(size_t bytes);
// calloc counterpart of SLDMalloc.
void* SLDCalloc(size_t count, size_t bytes);
// free for memory from SLDMalloc/SLDCalloc; null is ignored.
void SLDFree(void* p);

// True when the next resource acquisition must fail (consumes one step of the countdown).
bool SLDMemShouldFail();
// Test hook: the (n+1)-th acquisition from now fails, and all later ones too; n < 0 disables.
void SLDMemFailAfter(int n);
// Blocks from SLDMalloc/SLDCalloc not yet freed.
int SLDMemLiveBlocks();
// Bytes from SLDMalloc/SLDCalloc not yet freed, and the most held at once since the last reset
// (which starts the count again from the bytes live now).
long long SLDMemLiveBytes();
long long SLDMemPeakBytes();
void SLDMemResetPeak();
