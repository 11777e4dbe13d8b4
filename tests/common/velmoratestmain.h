#pragma once
// The main() of one test class: the same conditions on every machine (C
// locale, QStandardPaths in test mode, the offscreen platform, no display
// scaling) whether the test runs under CTest or by hand.
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTest>

#define VELMORA_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv) {                                                              \
        QLocale::setDefault(QLocale::c());                                                         \
        QStandardPaths::setTestModeEnabled(true);                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");                                                 \
        QGuiApplication app(argc, argv);                                                           \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
