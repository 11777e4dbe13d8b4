#include <QtTest>

#include "AceEffect.h"
#include "LxBGRData.h"
#include "LxLomoEngine.h"
#include "WhiteBalance.h"
#include "tst_colour.h"
#include "velmoratestmain.h"

#include <cstdlib>

// The colour library's allocations are routed through these by the linker
// (--wrap), so a test can make the n-th one fail and see what is left over.
extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void __real_free(void* p);
}

namespace {
struct Injection {
    bool armed = false;
    int countdown = -1;  // the allocation that fails; -1 for none
    int allocations = 0; // successful ones while armed
    int live = 0;        // of those, not freed yet
    void* blocks[64] = {};
};
Injection injection;

void* track(void* p) {
    if (!p || !injection.armed) return p;
    ++injection.allocations;
    for (void*& slot : injection.blocks)
        if (!slot) {
            slot = p;
            ++injection.live;
            break;
        }
    return p;
}

bool failNow() {
    return injection.armed && injection.countdown >= 0 && injection.countdown-- == 0;
}

// Arms the injection for one scope: allocation number `failAt` (from 0)
// fails, the others succeed and are counted.
struct Armed {
    explicit Armed(int failAt) {
        injection = Injection();
        injection.countdown = failAt;
        injection.armed = true;
    }
    ~Armed() { injection.armed = false; }
};
} // namespace

extern "C" {
void* __wrap_malloc(size_t size) {
    return failNow() ? nullptr : track(__real_malloc(size));
}
void* __wrap_calloc(size_t count, size_t size) {
    return failNow() ? nullptr : track(__real_calloc(count, size));
}
void __wrap_free(void* p) {
    if (p)
        for (void*& slot : injection.blocks)
            if (slot == p) {
                slot = nullptr;
                --injection.live;
                break;
            }
    __real_free(p);
}
}

class TstAllocFailures : public QObject {
    Q_OBJECT
private slots:
    void initLeavesNothing_data();
    void initLeavesNothing();
    void runReportsFailedStep();
};

void TstAllocFailures::initLeavesNothing_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("white balance") << 0;
    QTest::newRow("brightness and sharpness") << 1;
}

void TstAllocFailures::initLeavesNothing() {
    QFETCH(int, which);
    // Fail each allocation of Init in turn until Init needs no more.
    for (int failAt = 0;; ++failAt) {
        QVERIFY2(failAt < 16, "Init never succeeded");
        int rc;
        void* context = nullptr;
        {
            Armed armed(failAt);
            if (which == 0) {
                AWB_CONTEXT* awb = nullptr;
                rc = AWB_WHITEBALANCE_Init(&awb);
                context = awb;
            } else {
                ACE_CONTEXT* ace = nullptr;
                rc = ACE_EXP_Init(&ace);
                context = ace;
            }
        }
        if (rc == 0) {
            QVERIFY(context);
            QVERIFY2(injection.allocations == failAt, "the injected failure was never reached");
            if (which == 0)
                AWB_WHITEBALANCE_Uninit(static_cast<AWB_CONTEXT*>(context));
            else
                ACE_EXP_Uninit(static_cast<ACE_CONTEXT*>(context));
            break;
        }
        QCOMPARE(rc, -201);
        QVERIFY2(!context, qPrintable(QStringLiteral("context kept after failure %1").arg(failAt)));
        QVERIFY2(
            injection.live == 0,
            qPrintable(
                QStringLiteral("%1 blocks left after failure %2").arg(injection.live).arg(failAt)));
    }
}

void TstAllocFailures::runReportsFailedStep() {
    const int w = 24, h = 16, pitch = LxBGRData::pitchFor(w);
    TestImage img(w, h, pitch - 3 * w);
    img.fillPhotoLike(7);
    LxLomoEngineParam param;
    param.blur = 60;       // the engine's own scratch image
    param.brightness = 30; // a context made on first use
    LxLomoEngine engine(w, h);
    engine.setEngineParam(param);
    {
        // The engine's first allocation of the run fails.
        Armed armed(0);
        QVERIFY(!engine.runLomo(img.data(), w, h, pitch));
    }
    QVERIFY(img.guardsIntact());
    // Memory is back: the step is retried and the run succeeds.
    QVERIFY(engine.runLomo(img.data(), w, h, pitch));
}

VELMORA_TEST_MAIN(TstAllocFailures)
#include "tst_allocfailures.moc"
