#pragma once
#include "SLDStatus.h"

#include <atomic>
#include <cstdint>
#include <pthread.h>

// Auto-reset event: a signal given while no one waits stays set until the next wait.
struct SLDEvent {
    pthread_mutex_t mutex;
    pthread_cond_t cond;
    int signalled;
};

struct SLDLock {
    pthread_mutex_t mutex;
};

// Worker state flags.
enum {
    SLD_WS_STARTED = 1,
    SLD_WS_IDLE = 2,
    SLD_WS_WORK = 4,
    SLD_WS_QUIT = 8,
    SLD_WS_EXITED = 16,
};

typedef void (*SLDJobFunc)(void* arg);

struct SLDThreadPool;

struct SLDWorker {
    std::atomic<int> state;
    SLDEvent* event;
    int index;
    SLDJobFunc const* functions; // entry (job x stride) runs job
    int stride;                  // 0: entry 0 for every job
    void* const* args;
    int jobCount;
    SLDThreadPool* pool;
    pthread_t thread;
    bool threadStarted;
};

enum { SLD_POOL_WORKERS = 4 };

struct SLDThreadPool {
    SLDWorker* workers;
    int workerCount;
    int jobCounter; // next job to hand out, guarded by lock
    SLDLock* lock;
    // Completion: workers still busy in the current run (or not yet started), guarded by
    // doneMutex. Replaces polling the worker states.
    pthread_mutex_t doneMutex;
    pthread_cond_t doneCond;
    int busy;
    int activeWorkers; // workers that take part in a run (all unless limited by a test)
};

// Creates an auto-reset event; 0, -201 without memory, -1 when the mutex or condition fails.
int SLDMEventCreate(SLDEvent** event);
// Blocks until signalled and clears the signal; -2 for a null event, -1 on a mutex failure.
int SLDMEventWait(SLDEvent* event);
// Sets the signal and wakes one waiter; -2 for a null event, -1 on a mutex failure.
int SLDMEventSignal(SLDEvent* event);
// Frees an event; null is ignored.
int SLDMEventDestroy(SLDEvent* event);

// Creates a mutex; 0, -201 without memory, -1 when the mutex fails.
int SLDMLockInit(SLDLock** lock);
int SLDMLockDestroy(SLDLock* lock);
void SLDMLockEnter(SLDLock* lock);
void SLDMLockLeave(SLDLock* lock);

// Number of workers of every pool (fixed).
int SLDThread_GetCounts();
// Starts a pool of four idle workers; 0 or -201. On failure *pool is null and no thread runs.
int SLDThread_Init(SLDThreadPool** pool);
// Stops and joins every worker and frees the pool; null is ignored.
int SLDThread_UnInit(SLDThreadPool* pool);
// Runs function(args[j]) for j < jobCount on the workers, returning when all jobs are done.
// The caller does not run jobs itself; one run at a time per pool.
int SLDDoWork_Parallel(SLDThreadPool* pool, SLDJobFunc function, void* const* args, int jobCount);
// As SLDDoWork_Parallel with job j running functions[j x stride].
int SLDWork_Execute(SLDThreadPool* pool, SLDJobFunc const* functions, int stride, void* const* args,
                    int jobCount);
// Test hook: later runs hand their jobs to the first n workers only (1..4; anything else
// restores all four). Results must not depend on it.
void SLDThread_LimitWorkers(SLDThreadPool* pool, int n);
// Worker threads currently alive in the process (for tests of failed starts).
int SLDThread_LiveThreads();
