/*
 * Keeps a pool of at most two same-sized malloc blocks and lends them out as QImage pixel storage.
 * newImage takes a spare block or mallocs a fresh one, then wraps it in a QImage whose cleanup
 * callback carries a Ticket. When the image goes, giveBack returns the block, and give either
 * keeps it as a spare or frees it once the pool is full or closed.
 */
#include "LxImageBlocks.h"

#include <cstdlib>

namespace {
// Each image gets its own heap-allocated Ticket, which giveBack deletes. Its shared_ptr keeps the
// pool alive until the image's cleanup has run.
struct Ticket {
    std::shared_ptr<LxImageBlocks> blocks;
    uint8_t* block;
};
} // namespace

std::shared_ptr<LxImageBlocks> LxImageBlocks::create(size_t blockBytes) {
    return std::shared_ptr<LxImageBlocks>(new LxImageBlocks(blockBytes));
}

LxImageBlocks::~LxImageBlocks() {
    for (uint8_t* block : spare)
        std::free(block);
}

QImage LxImageBlocks::newImage(int width, int height, int pitch, QImage::Format format) {
    if (width <= 0 || height <= 0 || pitch <= 0 || size_t(pitch) * size_t(height) > bytes)
        return QImage();
    uint8_t* block = take();
    if (!block) return QImage();
    auto* ticket = new Ticket{shared_from_this(), block};
    QImage image(block, width, height, pitch, format, giveBack, ticket);
    if (image.isNull()) giveBack(ticket); // an image that failed never calls it
    return image;
}

void LxImageBlocks::prepare(int count) {
    for (int i = 0; i < count; ++i) {
        {
            std::lock_guard<std::mutex> guard(mutex);
            // The check is repeated under the lock on every pass, so prepare(5) still stops once
            // two spares exist.
            if (spare.size() >= 2) return;
        }
        auto* block = static_cast<uint8_t*>(std::malloc(bytes));
        if (!block) return;
        // A store to each page; a zero memset after malloc would be folded
        // into a calloc that touches nothing.
        volatile uint8_t* page = block;
        for (size_t at = 0; at < bytes; at += 4096)
            page[at] = 0;
        give(block);
    }
}

void LxImageBlocks::close() {
    std::lock_guard<std::mutex> guard(mutex);
    open = false;
    for (uint8_t* block : spare)
        std::free(block);
    spare.clear();
}

uint8_t* LxImageBlocks::take() {
    {
        std::lock_guard<std::mutex> guard(mutex);
        if (!spare.empty()) {
            uint8_t* block = spare.back();
            spare.pop_back();
            return block;
        }
    }
    // The malloc happens outside the lock. An empty pool hands out a fresh block whose pages are
    // not touched yet.
    return static_cast<uint8_t*>(std::malloc(bytes));
}

void LxImageBlocks::give(uint8_t* block) {
    std::lock_guard<std::mutex> guard(mutex);
    // The image on screen and the one being made: two blocks cover a drag.
    if (open && spare.size() < 2)
        spare.push_back(block);
    else
        std::free(block);
}

void LxImageBlocks::giveBack(void* info) {
    auto* ticket = static_cast<Ticket*>(info);
    ticket->blocks->give(ticket->block);
    delete ticket;
}
