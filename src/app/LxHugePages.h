#pragma once

// A photo's buffers are faulted in by the kernel 4 KB at a time unless the
// allocator asks for transparent huge pages; on a virtual machine those
// faults cost more than the work on the pixels (a 3 x 24 MP merge spent a
// third of its time in them). glibc asks when its tunable
// glibc.malloc.hugetlb says so, and only for the main arena, so all threads
// are asked to share that one (glibc.malloc.arena_max=1); it reads tunables
// only when a program starts. Nothing is asked when the user set the
// huge-page tunable (either way), off glibc, or when VELMORA_SMALL_PAGES is
// set.

// Adds the tunable to the environment for the program about to be started.
// Returns false when nothing was added.
bool lxAskForHugePages();

// Undoes lxAskForHugePages() when the start did not happen, so programs
// started later see the variable as it was.
void lxForgetHugePages();

// The program starts itself again, once, with the tunable set, unless its
// launcher already set it. Call first thing in main().
void lxRestartWithHugePages(char** argv);
