// One executable for the colour library: every test class runs in turn.
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>

#include "tst_colour.h"

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale::c());
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runSimdTests, runWhiteBalanceTests, runAceTests, runPhotoFilterTests,
                     runLensBlurTests, runCrossTableTests, runLomoEngineTests})
        failures += run(argc, argv);
    return failures;
}
