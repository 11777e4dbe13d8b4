#pragma once
// A block of exactly the requested size that ends where an inaccessible
// page begins: one byte read or written past it stops the test at once,
// in any build, where a heap block would hide a small overrun in its slack.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

class GuardedBuffer {
public:
    explicit GuardedBuffer(size_t size) : m_size(size) {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        const size_t body = (size + page - 1) / page * page;
        m_length = body + page;
        void* base =
            mmap(nullptr, m_length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) return;
        m_base = static_cast<uint8_t*>(base);
        if (mprotect(m_base + body, page, PROT_NONE) != 0) return;
        m_data = m_base + body - size;
    }
    ~GuardedBuffer() {
        if (m_base) munmap(m_base, m_length);
    }
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;

    uint8_t* data() const { return m_data; }
    size_t size() const { return m_size; }

private:
    uint8_t* m_base = nullptr;
    uint8_t* m_data = nullptr;
    size_t m_size = 0;
    size_t m_length = 0;
};
