#pragma once

// While alive, large blocks freed by the analysis stay in the heap for the
// next allocation of the same size instead of being unmapped and faulted in
// again page by page; on destruction the usual policy returns and the spare
// memory goes back to the system. A merge of 12 MP frames allocates and frees
// dozens of 48 MB float planes, so this halves its kernel time. One instance
// at a time; does nothing off glibc.
class LxHeapReuse {
public:
    LxHeapReuse();
    ~LxHeapReuse();
    LxHeapReuse(const LxHeapReuse&) = delete;
    LxHeapReuse& operator=(const LxHeapReuse&) = delete;
};
