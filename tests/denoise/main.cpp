// One executable for the denoiser library; runs every suite and fails if any fails.
#include "tst_noise.h"
#include "tst_pyramid.h"
#include "tst_threads.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QtTest>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int failed = 0;
    {
        TstThreads t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        TstPyramid t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        TstNoise t;
        failed += QTest::qExec(&t, argc, argv);
    }
    return failed ? 1 : 0;
}
