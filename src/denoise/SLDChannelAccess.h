#pragma once
#include <cstdint>

// Moving samples between an image in one of its layouts and the per-channel tile buffers.
// Every routine takes the image base and row pitch (bytes), the region position (x, y) and size
// (w, h) in luminance samples, the tile buffers positioned at the region's first sample with
// their pitches, and a direction: load = 1 copies image -> tile, load = 0 tile -> image.
// Chroma buffers of subsampled layouts are positioned at (x >> 1) and (y >> 1 where
// vertically subsampled). Return 0, or -2 for bad arguments.

// Packed Y0 U Y1 V. Chroma is read from even rows only; on store odd rows get the chroma of
// the even row above. x must be even; an odd h ends on an even row, an odd w in a half pair of
// which only Y moves (its chroma lies beyond the chroma image).
// AccessChannel_YC1YC2 moves 16 pixels per step with SSE2; _C is its plain twin.
int AccessChannel_YC1YC2(uint8_t* img, int imgPitch, int x, int y, uint8_t* Y, int yPitch,
                         uint8_t* U, int uPitch, uint8_t* V, int vPitch, int w, int h, int load);
int AccessChannel_YC1YC2_C(uint8_t* img, int imgPitch, int x, int y, uint8_t* Y, int yPitch,
                           uint8_t* U, int uPitch, uint8_t* V, int vPitch, int w, int h, int load);
// Packed Y U V, three bytes per pixel.
int AccessChannel_YC1C2(uint8_t* img, int imgPitch, int x, int y, uint8_t* Y, int yPitch,
                        uint8_t* U, int uPitch, uint8_t* V, int vPitch, int w, int h, int load);
// Packed U Y0 V Y1; chroma half width, full height. x must be even; as above, only Y moves
// in a half pair at the end of an odd w.
int AccessChannel_C1YC2Y(uint8_t* img, int imgPitch, int x, int y, uint8_t* Y, int yPitch,
                         uint8_t* U, int uPitch, uint8_t* V, int vPitch, int w, int h, int load);
// Interleaved 4:2:0 chroma plane: byte pairs split into C1 and C2 (joined on store). The region
// is given in luminance samples of the image; x and y must be even.
int AccessChannel_C1C2(uint8_t* plane, int planePitch, int x, int y, uint8_t* C1, int c1Pitch,
                       uint8_t* C2, int c2Pitch, int w, int h, int load);
// One sample per pixel at byte (step x + offset); store leaves every other byte untouched.
int AccessChannel(uint8_t* img, int imgPitch, int x, int y, uint8_t* Y, int yPitch, int w, int h,
                  int step, int offset, int load);
// Plain row copy of one plane.
int AccessPlane(uint8_t* plane, int planePitch, int x, int y, uint8_t* buf, int bufPitch, int w,
                int h, int load);

// Luminance of packed Y0 U Y1 V rows (step 2, offset 0): plain routine and its vectorised twin
// (SSE2 where the CPU has it, else the plain routine). Both give identical bytes.
void AccessLuminChannel_YUYV_C(uint8_t* img, int imgPitch, uint8_t* Y, int yPitch, int w, int h,
                               int load);
void AccessLuminChannel_YUYV_Simd(uint8_t* img, int imgPitch, uint8_t* Y, int yPitch, int w, int h,
                                  int load);
