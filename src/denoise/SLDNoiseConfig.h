#pragma once
#include <cstdint>

// Noise configuration: per channel (Y, U, V) and pyramid layer a table from local luminance to
// the expected noise level of that layer, and its 4096-byte serialised form.

enum {
    SLD_NOISE_CHANNELS = 3,
    SLD_NOISE_LAYERS = 4,
    SLD_NOISE_BITS = 8,           // table entries = 2^bits
    SLD_NOISE_UNUSABLE_BITS = 31, // marks a layer the filter must not use
    SLD_NOISE_BLOB_BYTES = 4096,
};

struct SLDLayerNoise {
    int32_t bits;                       // 8, or 31 for an unusable layer
    int32_t layerIndex;                 // 0 = finest; the filter derives its distance scale from it
    uint8_t table[1 << SLD_NOISE_BITS]; // entry index = luminance >> (8 - bits)
};

struct SLDChannelNoise {
    SLDLayerNoise layers[SLD_NOISE_LAYERS];
    int32_t layerCount; // 0..4
};

struct SLDImgNoiseConfig {
    SLDChannelNoise channels[SLD_NOISE_CHANNELS];
    int32_t channelCount; // 0 marks the whole configuration invalid
};

// Allocates 3 channels x 4 layers (bits 8, own layer index, zero tables); 0 or -201.
int SLDCreateImgNoiseConfig(SLDImgNoiseConfig** config);
void SLDReleaseImgNoiseConfig(SLDImgNoiseConfig* config);
// Sets the counts, bits and layer indices; 0, or -2 for counts or bits out of range.
int SLDInitImgNoiseConfig(SLDImgNoiseConfig* config, int channels, int lumLayers, int lumBits,
                          int chromaLayers, int chromaBits);
// Copies counts, bits, indices and tables; 0 or -2.
int SLDCpyImgNoiseConfig(SLDImgNoiseConfig* dst, const SLDImgNoiseConfig* src);

// Serialises (32-bit little-endian: C, then per channel N, then per layer bits, index and 2^bits
// table bytes) into mem of `size` bytes, zeroing the rest. Bytes written, or -2 when the
// configuration holds a layer that is not 8-bit or does not fit.
int SLDSaveMemFromImgNoiseConfig(const SLDImgNoiseConfig* config, uint8_t* mem, int size);
// Parses a blob of `size` bytes. Rejects (-2, configuration unchanged) a channel count above 3,
// a layer count above 4, bits other than 8 or a blob that ends early. C = 0 gives an invalid
// configuration.
int SLDReadImgNoiseConfigFromMem(SLDImgNoiseConfig* config, const uint8_t* mem, int size);

// Scales every table in use: channel 0 layer j by lf[j], channels 1 and 2 by cf[j], factors in
// 1/256. Entry e becomes min(255, (f e + 128) >> 8); a zero entry becomes (f - 128) >> 8 when
// f > 256, so a noise floor appears only when the factor raises the noise.
void SLDTuneNoiseConfig(SLDImgNoiseConfig* config, const int lf[4], const int cf[4]);
