/*
 * Tests the thread pool and its event: an event keeps a signal until a wait consumes it, a pool
 * runs every job exactly once per call on its own workers, and shutdown and failed starts leave no
 * threads or memory behind. Each Job records its own runs and thread into a counter shared by all
 * jobs, and PoolGuard stops the pool even when a check returns early from a slot.
 * failedStartLeavesNothing injects allocation failures through SLDMemFailAfter.
 */
#include "tst_threads.h"
#include "velmoratestmain.h"

#include "SLDMem.h"
#include "SLDThreads.h"

#include <QtTest>
#include <atomic>
#include <pthread.h>
#include <set>
#include <vector>

namespace {
// One record per job: runs points at a counter shared by all jobs of a test, ran counts this job's
// own executions, and thread is the last thread that ran it.
struct Job {
    std::atomic<int>* runs;
    int ran = 0;
    pthread_t thread{};
};

// The job body handed to the pool; the shared counter is atomic because several workers add to it
// at once.
void countJob(void* arg) {
    auto* job = static_cast<Job*>(arg);
    ++job->ran;
    job->thread = pthread_self();
    job->runs->fetch_add(1);
}

// A failed QCOMPARE returns from the slot, so the destructor is what stops the pool then; UnInit
// of a null pool returns 0, so an Init that failed is harmless here.
struct PoolGuard {
    SLDThreadPool* pool = nullptr;
    ~PoolGuard() { SLDThread_UnInit(pool); }
};
} // namespace

void TstThreads::eventKeepsSignalUntilWaited() {
    SLDEvent* ev = nullptr;
    QCOMPARE(SLDMEventCreate(&ev), 0);
    QCOMPARE(SLDMEventSignal(ev), 0);
    QCOMPARE(SLDMEventWait(ev), 0); // returns at once: the signal was kept
    QCOMPARE(ev->signalled, 0);     // and consumed
    QCOMPARE(SLDMEventDestroy(ev), 0);
    // A null event is refused with -2 by both calls.
    QCOMPARE(SLDMEventWait(nullptr), -2);
    QCOMPARE(SLDMEventSignal(nullptr), -2);
}

void TstThreads::runsJobs_data() {
    QTest::addColumn<int>("jobs");
    QTest::newRow("zero jobs") << 0;
    QTest::newRow("two jobs on four workers") << 2;
    QTest::newRow("as many as workers") << 4;
    QTest::newRow("many jobs") << 1000;
}

void TstThreads::runsJobs() {
    QFETCH(int, jobs);
    PoolGuard g;
    QCOMPARE(SLDThread_Init(&g.pool), 0);
    QCOMPARE(SLDThread_GetCounts(), 4);
    std::atomic<int> runs{0};
    // Every record is copied from Job{&runs}, so all of them count into the same atomic.
    std::vector<Job> records(size_t(jobs), Job{&runs});
    std::vector<void*> args;
    for (auto& r : records)
        args.push_back(&r);
    // Run twice: the pool is reused and the job counter restarts.
    for (int pass = 1; pass <= 2; ++pass) {
        QCOMPARE(SLDDoWork_Parallel(g.pool, countJob, args.data(), jobs), 0);
        // With 1000 jobs, the count is 1000 after the first pass and 2000 after the second, as
        // runs is never reset.
        QCOMPARE(runs.load(), pass * jobs);
        for (const auto& r : records)
            QCOMPARE(r.ran, pass);
    }
    std::set<pthread_t> threads;
    for (const auto& r : records)
        threads.insert(r.thread);
    QVERIFY(threads.count(pthread_self()) == 0); // the caller waits, it does not work
    // The pool reports four workers, so at most four distinct threads; with zero jobs the set is
    // empty and both checks pass.
    QVERIFY(int(threads.size()) <= 4);
}

void TstThreads::workersIdleAfterRun() {
    PoolGuard g;
    QCOMPARE(SLDThread_Init(&g.pool), 0);
    // Workers are expected idle straight after Init and again once SLDDoWork_Parallel has
    // returned.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(g.pool->workers[i].state.load(), int(SLD_WS_IDLE));
    std::atomic<int> runs{0};
    Job a{&runs}, b{&runs};
    void* args[] = {&a, &b};
    QCOMPARE(SLDDoWork_Parallel(g.pool, countJob, args, 2), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(g.pool->workers[i].state.load(), int(SLD_WS_IDLE));
    // A null pool or a null job function is refused with -2.
    QCOMPARE(SLDDoWork_Parallel(nullptr, countJob, args, 2), -2);
    QCOMPARE(SLDDoWork_Parallel(g.pool, nullptr, args, 2), -2);
}

void TstThreads::shutdownWhileIdle() {
    // The live thread count is global, so the check is made relative to the count before this
    // pool.
    const int before = SLDThread_LiveThreads();
    SLDThreadPool* pool = nullptr;
    QCOMPARE(SLDThread_Init(&pool), 0);
    QCOMPARE(SLDThread_LiveThreads(), before + 4);
    QCOMPARE(SLDThread_UnInit(pool), 0);
    QCOMPARE(SLDThread_LiveThreads(), before);
    // Uninitialising a null pool is accepted and returns 0.
    QCOMPARE(SLDThread_UnInit(nullptr), 0);
}

// Each resource the pool takes (records, lock, events, threads) fails in turn.
void TstThreads::failedStartLeavesNothing() {
    const int blocks = SLDMemLiveBlocks(), threads = SLDThread_LiveThreads();
    int failures = 0;
    // n is how many allocations succeed before the next one fails; the loop ends at the first n
    // for which Init succeeds, so each earlier n fails at a later resource.
    for (int n = 0; n < 64; ++n) {
        SLDMemFailAfter(n);
        // A non-null value, so that pool == nullptr below shows Init cleared it on failure.
        SLDThreadPool* pool = reinterpret_cast<SLDThreadPool*>(0x1);
        const int rc = SLDThread_Init(&pool);
        // Normal allocation is restored before UnInit and the checks, so they run without injected
        // failures.
        SLDMemFailAfter(-1);
        if (rc == 0) {
            SLDThread_UnInit(pool);
            break;
        }
        ++failures;
        // Every failed start reports -201, whichever resource failed.
        QCOMPARE(rc, -201);
        QVERIFY(pool == nullptr);
        QCOMPARE(SLDThread_LiveThreads(), threads);
        QCOMPARE(SLDMemLiveBlocks(), blocks);
    }
    QVERIFY(failures >= 10); // pool, lock, worker array, 4 events, 4 thread starts
    // After the one successful start and its UnInit, memory is back at the baseline.
    QCOMPARE(SLDMemLiveBlocks(), blocks);
}

VELMORA_TEST_MAIN(TstThreads)
