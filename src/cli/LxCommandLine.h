#pragma once
#include <QString>
#include <QStringList>

// `velmora-hdr merge …` and `velmora-hdr batch …`: the analysis, the
// adjustment pipeline and the export of the application, driven from a
// shell. Runs under a QCoreApplication: no display is needed.
class LxCommandLine {
public:
    enum ExitCode { Success = 0, InputFailed = 1, UsageError = 2 };

    // True when the arguments (program name first) ask for the command line
    // rather than the window: a command, or an option such as --help, or
    // anything at all when there is no display for the window.
    static bool wantsCommandLine(const QStringList& arguments);
    // False on a desktop system without an X or Wayland display, unless a
    // platform plug-in was chosen (QT_QPA_PLATFORM, -platform).
    static bool hasDisplay(const QStringList& arguments);
    // Runs the command and returns the process exit code. Results and
    // progress go to standard output and standard error. `helpFolder` is
    // named in the help text.
    static int run(const QStringList& arguments, const QString& helpFolder = QString());
};
