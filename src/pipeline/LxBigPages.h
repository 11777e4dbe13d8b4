#pragma once
#include <cstddef>
#include <new>

// Memory for large buffers that are filled once and read a few times, in
// pages of 2 MB where the system offers them. A fresh page is zeroed by the
// kernel on first touch; on a virtual machine each of a 4 KB page's faults
// can cost more than the zeroing, and a 2 MB page takes 512 of them at once.
// Blocks below a megabyte come from the ordinary heap.
void* lxBigPagesAllocate(std::size_t bytes); // throws std::bad_alloc
void lxBigPagesFree(void* block, std::size_t bytes);

// A standard allocator over lxBigPagesAllocate(), for std::vector.
template <class T> struct LxBigPageAllocator {
    using value_type = T;
    LxBigPageAllocator() = default;
    // Containers convert allocators between element types implicitly.
    // NOLINTNEXTLINE(google-explicit-constructor)
    template <class U> LxBigPageAllocator(const LxBigPageAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(lxBigPagesAllocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { lxBigPagesFree(p, n * sizeof(T)); }
    template <class U> bool operator==(const LxBigPageAllocator<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const LxBigPageAllocator<U>&) const noexcept {
        return false;
    }
};
