#pragma once
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// Pixel blocks of one size for the images a run makes, recycled between
// runs. A slider drag makes one image per run; a fresh block is faulted in
// page by page, which costs more than the colour stage or a format
// conversion of it. Images hand their block back when the last copy of them
// goes, on whatever thread that is; blocks outlive their owner through the
// images that hold them.
class LxImageBlocks : public std::enable_shared_from_this<LxImageBlocks> {
public:
    static std::shared_ptr<LxImageBlocks> create(size_t blockBytes);
    ~LxImageBlocks();
    LxImageBlocks(const LxImageBlocks&) = delete;
    LxImageBlocks& operator=(const LxImageBlocks&) = delete;

    size_t blockBytes() const { return bytes; }
    // An image of this geometry on a recycled block; null when height x
    // pitch exceeds the block or memory is short.
    QImage newImage(int width, int height, int pitch, QImage::Format format);
    // Makes `count` spare blocks (at most two) and touches every page of
    // them, so the first images made from them cost no more than later ones.
    void prepare(int count);
    // The owner is gone: blocks handed back from now on are freed.
    void close();

private:
    explicit LxImageBlocks(size_t blockBytes) : bytes(blockBytes) {}
    uint8_t* take();
    void give(uint8_t* block);
    static void giveBack(void* ticket);

    const size_t bytes;
    std::mutex mutex;
    std::vector<uint8_t*> spare;
    bool open = true;
};
