/*
 * Runs batches of jobs on a fixed pool of SLD_POOL_WORKERS pthread workers, and supplies the
 * auto-reset events and mutex locks they rest on. SLDWork_Execute resets the shared jobCounter,
 * sets busy to the number of workers taking part, and signals each one's event. A woken worker
 * takes job indexes under the pool lock until none is left, then lowers busy under doneMutex; the
 * last one wakes the caller blocked in waitAllDone. Startup uses the same count, each started
 * thread reporting once. Shutdown sets SLD_WS_QUIT, signals and joins every started thread.
 */
#include "SLDThreads.h"

#include "SLDMem.h"

#include <new>

namespace {
// Threads inside workerLoop, across every pool of the process.
std::atomic<int> g_liveThreads{0};

// Marks one worker as no longer busy and wakes the thread waiting for the run.
void markDone(SLDThreadPool* pool) {
    pthread_mutex_lock(&pool->doneMutex);
    // Only the last report wakes the waiter.
    if (--pool->busy == 0) pthread_cond_broadcast(&pool->doneCond);
    pthread_mutex_unlock(&pool->doneMutex);
}

void waitAllDone(SLDThreadPool* pool) {
    pthread_mutex_lock(&pool->doneMutex);
    // The loop also covers spurious wakeups.
    while (pool->busy > 0)
        pthread_cond_wait(&pool->doneCond, &pool->doneMutex);
    pthread_mutex_unlock(&pool->doneMutex);
}

// Takes the next job under the pool lock; false when every job is handed out.
bool takeJob(SLDWorker* w, SLDJobFunc* fn, void** arg) {
    SLDThreadPool* pool = w->pool;
    bool taken = false;
    SLDMLockEnter(pool->lock);
    if (pool->jobCounter < w->jobCount) {
        // Each index is handed out once in total, whichever worker asks; with stride 0 every job
        // runs entry 0.
        const int b = pool->jobCounter++;
        *fn = w->functions[b * w->stride];
        *arg = w->args[b];
        taken = true;
    }
    SLDMLockLeave(pool->lock);
    return taken;
}

void* workerLoop(void* p) {
    auto* w = static_cast<SLDWorker*>(p);
    g_liveThreads.fetch_add(1);
    w->state.store(SLD_WS_STARTED);
    // The startup report SLDThread_Init waits for, matching the count startWorker raised.
    markDone(w->pool);
    for (;;) {
        SLDMEventWait(w->event);
        // Quitting is seen only on a wake, so destroyPool signals after setting the state.
        if (w->state.load() == SLD_WS_QUIT) break;
        SLDJobFunc fn = nullptr;
        void* arg = nullptr;
        if (takeJob(w, &fn, &arg)) {
            fn(arg);
            // Re-arms its own event so the next wait returns at once. A worker reports done only
            // when takeJob finds nothing, so once per run.
            SLDMEventSignal(w->event); // come straight back for the next job
        } else {
            w->state.store(SLD_WS_IDLE);
            markDone(w->pool);
        }
    }
    w->state.store(SLD_WS_EXITED);
    g_liveThreads.fetch_sub(1);
    return nullptr;
}

// Asks every started worker to quit and joins it; frees events, lock and workers.
void destroyPool(SLDThreadPool* pool) {
    // All quits are signalled before the first join, so the workers wind down together.
    for (int i = 0; i < pool->workerCount; ++i) {
        SLDWorker* w = &pool->workers[i];
        if (!w->threadStarted) continue;
        w->state.store(SLD_WS_QUIT);
        SLDMEventSignal(w->event);
    }
    for (int i = 0; i < pool->workerCount; ++i) {
        SLDWorker* w = &pool->workers[i];
        if (w->threadStarted) pthread_join(w->thread, nullptr);
        // An event that was never created is null, which SLDMEventDestroy ignores.
        SLDMEventDestroy(w->event);
        // Ends the object startWorker constructed in place.
        w->~SLDWorker();
    }
    SLDFree(pool->workers);
    SLDMLockDestroy(pool->lock);
    pthread_cond_destroy(&pool->doneCond);
    pthread_mutex_destroy(&pool->doneMutex);
    SLDFree(pool);
}

// Creates worker i's event and thread; -201 when either cannot be had.
int startWorker(SLDThreadPool* pool, int i) {
    // The worker array comes from calloc, so each entry is constructed in place here.
    SLDWorker* w = new (&pool->workers[i]) SLDWorker();
    w->index = i;
    w->pool = pool;
    w->state.store(SLD_WS_QUIT);
    if (SLDMEventCreate(&w->event) != 0) return SLD_ERR_MEMORY;
    pthread_mutex_lock(&pool->doneMutex);
    // Raised before the thread exists, so its startup report cannot bring busy to 0 early; a
    // failed start takes it back with markDone.
    ++pool->busy;
    pthread_mutex_unlock(&pool->doneMutex);
    if (SLDMemShouldFail() || pthread_create(&w->thread, nullptr, workerLoop, w) != 0) {
        markDone(pool);
        return SLD_ERR_MEMORY;
    }
    w->threadStarted = true;
    return SLD_OK;
}

// Allocates the pool record, its lock and the worker array; -201 on failure.
int allocPool(SLDThreadPool** out) {
    // Zeroed, so destroyPool on a partial pool finds no workers and null pointers.
    auto* pool = static_cast<SLDThreadPool*>(SLDCalloc(1, sizeof(SLDThreadPool)));
    if (!pool) return SLD_ERR_MEMORY;
    pthread_mutex_init(&pool->doneMutex, nullptr);
    pthread_cond_init(&pool->doneCond, nullptr);
    if (SLDMLockInit(&pool->lock) != 0) {
        destroyPool(pool);
        return SLD_ERR_MEMORY;
    }
    pool->workers = static_cast<SLDWorker*>(SLDCalloc(SLD_POOL_WORKERS, sizeof(SLDWorker)));
    if (!pool->workers) {
        destroyPool(pool);
        return SLD_ERR_MEMORY;
    }
    *out = pool;
    return SLD_OK;
}
} // namespace

int SLDMEventCreate(SLDEvent** event) {
    if (!event) return SLD_ERR_ARG;
    *event = nullptr;
    auto* ev = static_cast<SLDEvent*>(SLDMalloc(sizeof(SLDEvent)));
    if (!ev) return SLD_ERR_MEMORY;
    if (pthread_mutex_init(&ev->mutex, nullptr) != 0) {
        SLDFree(ev);
        return SLD_ERR_FAIL;
    }
    if (pthread_cond_init(&ev->cond, nullptr) != 0) {
        pthread_mutex_destroy(&ev->mutex);
        SLDFree(ev);
        return SLD_ERR_FAIL;
    }
    ev->signalled = 0;
    *event = ev;
    return SLD_OK;
}

int SLDMEventWait(SLDEvent* event) {
    if (!event) return SLD_ERR_ARG;
    if (pthread_mutex_lock(&event->mutex) != 0) return SLD_ERR_FAIL;
    // A signal given before the wait is kept; several signals before one wait count as one.
    while (!event->signalled)
        pthread_cond_wait(&event->cond, &event->mutex);
    event->signalled = 0;
    pthread_mutex_unlock(&event->mutex);
    return SLD_OK;
}

int SLDMEventSignal(SLDEvent* event) {
    if (!event) return SLD_ERR_ARG;
    if (pthread_mutex_lock(&event->mutex) != 0) return SLD_ERR_FAIL;
    event->signalled = 1;
    pthread_cond_signal(&event->cond);
    pthread_mutex_unlock(&event->mutex);
    return SLD_OK;
}

int SLDMEventDestroy(SLDEvent* event) {
    if (!event) return SLD_ERR_ARG;
    pthread_cond_destroy(&event->cond);
    pthread_mutex_destroy(&event->mutex);
    SLDFree(event);
    return SLD_OK;
}

int SLDMLockInit(SLDLock** lock) {
    if (!lock) return SLD_ERR_ARG;
    *lock = static_cast<SLDLock*>(SLDMalloc(sizeof(SLDLock)));
    if (!*lock) return SLD_ERR_MEMORY;
    if (pthread_mutex_init(&(*lock)->mutex, nullptr) != 0) {
        SLDFree(*lock);
        *lock = nullptr;
        return SLD_ERR_FAIL;
    }
    return SLD_OK;
}

int SLDMLockDestroy(SLDLock* lock) {
    if (!lock) return SLD_ERR_ARG;
    pthread_mutex_destroy(&lock->mutex);
    SLDFree(lock);
    return SLD_OK;
}

void SLDMLockEnter(SLDLock* lock) {
    pthread_mutex_lock(&lock->mutex);
}
void SLDMLockLeave(SLDLock* lock) {
    pthread_mutex_unlock(&lock->mutex);
}

int SLDThread_GetCounts() {
    return SLD_POOL_WORKERS;
}

int SLDThread_LiveThreads() {
    return g_liveThreads.load();
}

int SLDThread_Init(SLDThreadPool** out) {
    if (!out) return SLD_ERR_ARG;
    *out = nullptr;
    SLDThreadPool* pool = nullptr;
    if (allocPool(&pool) != 0) return SLD_ERR_MEMORY;
    int rc = SLD_OK;
    // workerCount grows before each start, so destroyPool also sees a worker whose start failed.
    for (int i = 0; i < SLD_POOL_WORKERS && rc == SLD_OK; ++i) {
        pool->workerCount = i + 1;
        rc = startWorker(pool, i);
    }
    // Whether or not a start failed, no thread is still entering its loop when the pool is
    // destroyed or first used.
    waitAllDone(pool); // every started worker has reported in
    if (rc != SLD_OK) {
        destroyPool(pool);
        return rc;
    }
    for (int i = 0; i < pool->workerCount; ++i)
        pool->workers[i].state.store(SLD_WS_IDLE);
    *out = pool;
    return SLD_OK;
}

int SLDThread_UnInit(SLDThreadPool* pool) {
    if (!pool) return SLD_OK;
    destroyPool(pool);
    return SLD_OK;
}

int SLDWork_Execute(SLDThreadPool* pool, SLDJobFunc const* functions, int stride, void* const* args,
                    int jobCount) {
    if (!pool || !functions || (jobCount > 0 && !args) || jobCount < 0) return SLD_ERR_ARG;
    SLDMLockEnter(pool->lock);
    // Reset under the lock the workers take jobs with.
    pool->jobCounter = 0;
    SLDMLockLeave(pool->lock);
    // An activeWorkers of 0 or beyond the pool means every worker.
    const int active = pool->activeWorkers > 0 && pool->activeWorkers < pool->workerCount
                           ? pool->activeWorkers
                           : pool->workerCount;
    pthread_mutex_lock(&pool->doneMutex);
    // Set before any worker is signalled, so an early finisher cannot bring it to 0 while others
    // have yet to start.
    pool->busy = active;
    pthread_mutex_unlock(&pool->doneMutex);
    for (int i = 0; i < active; ++i) {
        SLDWorker* w = &pool->workers[i];
        // The job table is written before the signal, whose mutex makes it visible to the woken
        // worker. With jobCount 0 each worker wakes, finds nothing and reports.
        w->functions = functions;
        w->stride = stride;
        w->args = args;
        w->jobCount = jobCount;
        w->state.store(SLD_WS_WORK);
        SLDMEventSignal(w->event);
    }
    waitAllDone(pool);
    return SLD_OK;
}

int SLDDoWork_Parallel(SLDThreadPool* pool, SLDJobFunc function, void* const* args, int jobCount) {
    // A one-entry table with stride 0. It lasts long enough because SLDWork_Execute returns only
    // after every job.
    SLDJobFunc table[1] = {function};
    if (!function) return SLD_ERR_ARG;
    return SLDWork_Execute(pool, table, 0, args, jobCount);
}

void SLDThread_LimitWorkers(SLDThreadPool* pool, int n) {
    // A value outside 1..workerCount stores 0, which restores all workers.
    if (pool) pool->activeWorkers = (n >= 1 && n <= pool->workerCount) ? n : 0;
}
