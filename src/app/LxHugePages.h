#pragma once

// A photo's buffers are faulted in by the kernel 4 KB at a time unless the
// allocator asks for transparent huge pages; on a virtual machine those
// faults cost more than the work on the pixels (a 3 x 24 MP merge spent a
// third of its time in them). glibc asks when its tunable
// glibc.malloc.hugetlb says so, and reads tunables only when a program
// starts, so the program starts itself again, once, with it set. Nothing
// happens when the user set the tunable (either way), off glibc, or when
// VELMORA_SMALL_PAGES is set. Call first thing in main().
void lxRestartWithHugePages(char** argv);
