/*
 * Keeps the denoiser's noise tables, one 256-entry table per channel and pyramid layer, and
 * creates, initialises, copies, serialises and scales them. Saving and reading mirror each other
 * through put32/get32 and the bounded Reader, so a saved blob parses back into the same counts,
 * bits, indices and tables. Reading builds into a local copy and commits it only once every field
 * has parsed. Tuning rewrites the tables in place, and only for channels and layers inside the
 * stored counts.
 */
#include "SLDNoiseConfig.h"

#include "SLDMem.h"
#include "SLDStatus.h"

#include <cstring>

namespace {
// Stores the low byte first, so the blob is little-endian whatever the host byte order: 0x01020304
// becomes 04 03 02 01.
void put32(uint8_t* p, int32_t v) {
    const uint32_t u = uint32_t(v);
    p[0] = uint8_t(u), p[1] = uint8_t(u >> 8), p[2] = uint8_t(u >> 16), p[3] = uint8_t(u >> 24);
}

// Inverse of put32; the shifts run on uint32_t and only the finished value is cast back to
// int32_t.
int32_t get32(const uint8_t* p) {
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                   uint32_t(p[3]) << 24);
}

// Bounded reader over a blob.
struct Reader {
    const uint8_t* p;
    // Bytes still available. Every read checks this first and fails without consuming anything
    // when too few remain.
    int left;
    bool int32(int32_t* v) {
        if (left < 4) return false;
        *v = get32(p), p += 4, left -= 4;
        return true;
    }
    bool bytes(uint8_t* dst, int n) {
        if (left < n) return false;
        std::memcpy(dst, p, size_t(n)), p += n, left -= n;
        return true;
    }
};

bool readLayer(Reader* r, SLDLayerNoise* layer) {
    int32_t bits, index;
    if (!r->int32(&bits) || !r->int32(&index)) return false;
    // Only 8-bit layers pass, so the 1 << bits table bytes read next always fit the 256-byte
    // table.
    if (bits != SLD_NOISE_BITS) return false;
    layer->bits = bits;
    layer->layerIndex = index;
    return r->bytes(layer->table, 1 << bits);
}

bool readChannel(Reader* r, SLDChannelNoise* ch) {
    int32_t n;
    // A count outside 0..SLD_NOISE_LAYERS fails before any layer is read, which keeps the loop
    // inside layers[].
    if (!r->int32(&n) || n < 0 || n > SLD_NOISE_LAYERS) return false;
    ch->layerCount = n;
    for (int j = 0; j < n; ++j)
        if (!readLayer(r, &ch->layers[j])) return false;
    return true;
}

// Scales one entry by f/256 with rounding: e = 40 and f = 384 give (384 * 40 + 128) >> 8 = 60; e =
// 200 and f = 512 give 102528, which saturates to 255.
uint8_t tuneEntry(uint8_t e, int f) {
    if (f < 0) f = 0; // a negative factor has no meaning; treat it as silencing the layer
    // A zero entry with f > 256 takes f - 128 instead: f = 512 gives 384 >> 8 = 1, and f = 300
    // gives 172 >> 8 = 0. With f = 0, every entry becomes 128 >> 8 = 0.
    const unsigned d = (e == 0 && f > 256) ? unsigned(f - 128) : unsigned(f) * e + 128u;
    return d >= 65536u ? 255 : uint8_t(d >> 8);
}
} // namespace

int SLDCreateImgNoiseConfig(SLDImgNoiseConfig** config) {
    if (!config) return SLD_ERR_ARG;
    *config = static_cast<SLDImgNoiseConfig*>(SLDCalloc(1, sizeof(SLDImgNoiseConfig)));
    if (!*config) return SLD_ERR_MEMORY;
    for (int c = 0; c < SLD_NOISE_CHANNELS; ++c) {
        for (int j = 0; j < SLD_NOISE_LAYERS; ++j) {
            (*config)->channels[c].layers[j].bits = SLD_NOISE_BITS;
            (*config)->channels[c].layers[j].layerIndex = j;
        }
        (*config)->channels[c].layerCount = SLD_NOISE_LAYERS;
    }
    (*config)->channelCount = SLD_NOISE_CHANNELS;
    return SLD_OK;
}

void SLDReleaseImgNoiseConfig(SLDImgNoiseConfig* config) {
    SLDFree(config);
}

int SLDInitImgNoiseConfig(SLDImgNoiseConfig* config, int channels, int lumLayers, int lumBits,
                          int chromaLayers, int chromaBits) {
    if (!config || channels < 0 || channels > SLD_NOISE_CHANNELS || lumLayers < 0 ||
        lumLayers > SLD_NOISE_LAYERS || chromaLayers < 0 || chromaLayers > SLD_NOISE_LAYERS ||
        lumBits < 0 || lumBits > SLD_NOISE_BITS || chromaBits < 0 || chromaBits > SLD_NOISE_BITS)
        return SLD_ERR_ARG;
    config->channelCount = channels;
    // Bits and indices are set in all three channel slots, including those beyond channels;
    // channel 0 gets the luminance values and the others the chroma ones. The tables are left as
    // they were.
    for (int c = 0; c < SLD_NOISE_CHANNELS; ++c) {
        SLDChannelNoise* ch = &config->channels[c];
        ch->layerCount = c == 0 ? lumLayers : chromaLayers;
        for (int j = 0; j < SLD_NOISE_LAYERS; ++j) {
            ch->layers[j].bits = c == 0 ? lumBits : chromaBits;
            ch->layers[j].layerIndex = j;
        }
    }
    return SLD_OK;
}

int SLDCpyImgNoiseConfig(SLDImgNoiseConfig* dst, const SLDImgNoiseConfig* src) {
    if (!dst || !src) return SLD_ERR_ARG;
    // Copying onto itself is skipped, since memcpy over overlapping memory is undefined.
    if (dst != src) std::memcpy(dst, src, sizeof(*dst));
    return SLD_OK;
}

int SLDSaveMemFromImgNoiseConfig(const SLDImgNoiseConfig* config, uint8_t* mem, int size) {
    if (!config || !mem || size < 4) return SLD_ERR_ARG;
    const int channels = config->channelCount;
    if (channels < 0 || channels > SLD_NOISE_CHANNELS) return SLD_ERR_ARG;
    // The whole buffer is zeroed first, so every byte past the returned length is zero.
    std::memset(mem, 0, size_t(size));
    int at = 0;
    put32(mem + at, channels), at += 4;
    for (int c = 0; c < channels; ++c) {
        const SLDChannelNoise* ch = &config->channels[c];
        if (ch->layerCount < 0 || ch->layerCount > SLD_NOISE_LAYERS || at + 4 > size)
            return SLD_ERR_ARG;
        put32(mem + at, ch->layerCount), at += 4;
        for (int j = 0; j < ch->layerCount; ++j) {
            const SLDLayerNoise* l = &ch->layers[j];
            // Each field is checked against size before it is written: one channel with one layer
            // needs 4 + 4 + 8 + 256 = 272 bytes.
            if (l->bits != SLD_NOISE_BITS || at + 8 + (1 << l->bits) > size) return SLD_ERR_ARG;
            put32(mem + at, l->bits), put32(mem + at + 4, l->layerIndex), at += 8;
            std::memcpy(mem + at, l->table, size_t(1) << l->bits), at += 1 << l->bits;
        }
    }
    // The number of bytes used, which is never more than size.
    return at;
}

int SLDReadImgNoiseConfigFromMem(SLDImgNoiseConfig* config, const uint8_t* mem, int size) {
    if (!config || !mem || size < 0) return SLD_ERR_ARG;
    SLDImgNoiseConfig parsed;
    // Parsing starts from a copy of the current configuration, so slots beyond the parsed counts
    // keep their old contents. config changes only at the final memcpy, after every field has
    // parsed.
    std::memcpy(&parsed, config, sizeof(parsed));
    Reader r{mem, size};
    int32_t channels;
    if (!r.int32(&channels) || channels < 0 || channels > SLD_NOISE_CHANNELS) return SLD_ERR_ARG;
    parsed.channelCount = channels;
    for (int c = 0; c < channels; ++c)
        if (!readChannel(&r, &parsed.channels[c])) return SLD_ERR_ARG;
    std::memcpy(config, &parsed, sizeof(parsed));
    return SLD_OK;
}

void SLDTuneNoiseConfig(SLDImgNoiseConfig* config, const int lf[4], const int cf[4]) {
    if (!config || !lf || !cf) return;
    for (int c = 0; c < config->channelCount && c < SLD_NOISE_CHANNELS; ++c) {
        SLDChannelNoise* ch = &config->channels[c];
        for (int j = 0; j < ch->layerCount && j < SLD_NOISE_LAYERS; ++j) {
            SLDLayerNoise* l = &ch->layers[j];
            // Layers with bits outside 0..8, such as the unusable value 31, keep their table.
            if (l->bits < 0 || l->bits > SLD_NOISE_BITS) continue;
            const int f = c == 0 ? lf[j] : cf[j];
            for (int i = 0; i < (1 << l->bits); ++i)
                l->table[i] = tuneEntry(l->table[i], f);
        }
    }
}
