#include "rawguards.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Boxes LibRaw descends into wherever they appear.
const char* const kContainers[] = {"dinf", "edts", "fiin", "ipro", "iprp", "mdia", "meco",
                                   "mere", "mfra", "minf", "moof", "moov", "mvex", "paen",
                                   "schi", "sinf", "skip", "stbl", "stsd", "strk", "tapt",
                                   "traf", "trak", "CCTP", "CRAW"};

// The Canon uuid box under moov holds the camera's metadata boxes.
const unsigned char kCanonUuid[16] = {0x85, 0xc0, 0xb6, 0x87, 0x82, 0x0f, 0x11, 0xe0,
                                      0x81, 0x11, 0xf4, 0xce, 0x46, 0x2b, 0x6a, 0x48};

// LibRaw gives up past this depth by itself.
constexpr int kMaxNesting = 31;

bool isContainer(const char* name) {
    for (const char* c : kContainers)
        if (std::memcmp(c, name, 4) == 0) return true;
    return false;
}

uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

uint32_t le32(const unsigned char* p) {
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// What LibRaw learns of a track while walking it: enough to find the
// metadata records it walks afterwards.
struct Track {
    char handler[4] = {};
    char format[4] = {};
    uint64_t mediaSize = 0;
    uint64_t mediaOffset = 0;
};

class Checker {
public:
    Checker(const unsigned char* data, uint64_t size) : m_data(data), m_size(size) {}

    // Boxes in [begin, begin + length); `path` is the names of the parents.
    bool boxes(uint64_t begin, uint64_t length, int nesting, const std::string& path) {
        if (nesting > kMaxNesting) return true;
        const uint64_t end = begin + length;
        for (uint64_t pos = begin; pos + 8 <= end;) {
            uint64_t boxSize = be32(m_data + pos);
            uint64_t header = 8;
            if (boxSize == 0) {
                if (nesting != 0) return false;
                boxSize = end - pos;
            } else if (boxSize == 1) {
                if (pos + 16 > end) return false;
                boxSize = uint64_t(be32(m_data + pos + 8)) << 32 | be32(m_data + pos + 12);
                header = 16;
            }
            if (boxSize < header || boxSize > end - pos) return false;
            const std::string name(reinterpret_cast<const char*>(m_data + pos + 4), 4);
            if (!box(pos + header, boxSize - header, nesting, path + name)) return false;
            pos += boxSize;
        }
        return true;
    }

private:
    // One box's content; descends where LibRaw does, skipping the same headers.
    bool box(uint64_t content, uint64_t length, int nesting, const std::string& path) {
        const unsigned char* p = m_data + content;
        if (path == "moovtrak") m_track = Track();
        if (path == "moovtrakmdiahdlr" && length >= 12) std::memcpy(m_track.handler, p + 8, 4);
        if (path == "moovtrakmdiaminfstblstsz") {
            if (length == 12) m_track.mediaSize = be32(p + 4);
            if (length == 16) m_track.mediaSize = be32(p + 12);
        }
        if (path == "moovtrakmdiaminfstblco64" && length == 16)
            m_track.mediaOffset = uint64_t(be32(p + 8)) << 32 | be32(p + 12);

        uint64_t skip = 0;
        bool descend = isContainer(path.c_str() + path.size() - 4);
        if (path == "moovuuid") {
            descend = length >= 16 && std::memcmp(p, kCanonUuid, 16) == 0;
            skip = 16;
        } else if (path == "moovuuidCCTP") {
            skip = 12;
        } else if (path == "moovtrakmdiaminfstblstsd") {
            // Only the sample entries of a CRAW track hold boxes LibRaw reads.
            if (length >= 16) std::memcpy(m_track.format, p + 12, 4);
            descend = length >= 16 && std::memcmp(p + 12, "CRAW", 4) == 0;
            skip = 8;
        } else if (path == "moovtrakmdiaminfstblstsdCRAW") {
            skip = 82;
        }
        if (descend) {
            if (length < skip) return false;
            if (!boxes(content + skip, length - skip, nesting + 1, path)) return false;
        }
        if (path == "moovtrak") return metadataRecords();
        return true;
    }

    // The records of a timed-metadata track, as LibRaw walks them.
    bool metadataRecords() const {
        if (std::memcmp(m_track.handler, "meta", 4) != 0 ||
            std::memcmp(m_track.format, "CTMD", 4) != 0 || !m_track.mediaSize ||
            !m_track.mediaOffset)
            return true;
        for (uint64_t rel = 0; rel + 6 < m_track.mediaSize;) {
            const uint64_t at = m_track.mediaOffset + rel;
            // Past the end LibRaw reads an all-ones size and stops by itself.
            if (at > m_size || m_size - at < 4) return true;
            const uint32_t recordSize = le32(m_data + at);
            if (recordSize == 0) return false;
            rel += recordSize;
        }
        return true;
    }

    const unsigned char* m_data;
    uint64_t m_size;
    Track m_track;
};

} // namespace

bool isoBoxesSound(const unsigned char* data, size_t size) {
    if (!data || size < 8 || std::memcmp(data + 4, "ftyp", 4) != 0) return true;
    return Checker(data, size).boxes(0, size, 0, std::string());
}

namespace {

// LibRaw's reads: past the end of the file the missing bytes read as 0xff.
class Reader {
public:
    Reader(const unsigned char* data, uint64_t size) : m_data(data), m_size(size) {}
    bool little = true;
    uint32_t u32(uint64_t at) const {
        unsigned char b[4];
        for (int i = 0; i < 4; ++i)
            b[i] = at + i < m_size ? m_data[at + i] : 0xff;
        return little ? le32(b) : be32(b);
    }
    uint16_t u16(uint64_t at) const {
        const unsigned char b0 = at < m_size ? m_data[at] : 0xff;
        const unsigned char b1 = at + 1 < m_size ? m_data[at + 1] : 0xff;
        return little ? uint16_t(b1 << 8 | b0) : uint16_t(b0 << 8 | b1);
    }

private:
    const unsigned char* m_data;
    uint64_t m_size;
};

// LibRaw's byte-order word: little-endian for "II" only.
bool littleOrder(uint16_t order) {
    return order == 0x4949;
}

} // namespace

bool phaseOneSound(const unsigned char* data, size_t size) {
    if (!data || size < 32) return true;
    // Where LibRaw looks for the header: "MMMM" or "IIII" in the first 32 bytes.
    const unsigned char* head = nullptr;
    for (const char* tag : {"MMMM", "IIII"}) {
        for (size_t i = 0; i + 4 <= 32 && !head; ++i)
            if (std::memcmp(data + i, tag, 4) == 0) head = data + i;
        if (head) break;
    }
    if (!head) return true;
    const uint64_t base = uint64_t(head - data);
    Reader in(data, size);
    in.little = littleOrder(uint16_t(in.u32(base) & 0xffff));
    if (in.u32(base + 4) >> 8 != 0x526177) return true; // not "Raw": LibRaw stops
    const uint32_t offset = in.u32(base + 8);
    if (offset == 0xbad0bad) return true;
    const uint64_t directory = uint64_t(offset) + base;
    const uint32_t entries = in.u32(directory);
    if (entries > 8192) return true; // LibRaw stops by itself
    uint64_t metaOffset = 0;
    for (uint32_t i = 0; i < entries; ++i) {
        const uint64_t entry = directory + 8 + uint64_t(i) * 16;
        if (in.u32(entry) == 0x0110) metaOffset = uint64_t(in.u32(entry + 12)) + base;
    }
    // The metadata directory: its byte order word, then its offset.
    in.little = littleOrder(in.u16(metaOffset));
    const uint64_t meta = metaOffset + in.u32(metaOffset + 8);
    const uint64_t metaEntries = in.u32(meta);
    return meta <= size && metaEntries <= (size - meta) / 12;
}

bool rawStructureSound(const unsigned char* data, size_t size) {
    return isoBoxesSound(data, size) && phaseOneSound(data, size);
}
