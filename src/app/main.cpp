#include "LxCommandLine.h"
#include "LxEnvironment.h"
#include "LxHugePages.h"
#include "LxLanguage.h"
#include "LxPhotoReader.h"
#include "LxTilesFrame.h"
#include "MainWindow.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QtPlugin>

#ifdef VELMORA_RAW_PLUGIN
Q_IMPORT_PLUGIN(QRawPlugin)
#endif

int main(int argc, char* argv[]) {
    lxRestartWithHugePages(argv);
    lxSetPhotoAllocationLimit();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Commands run in a shell, often with no display at all: no GUI
    // application object is made for them.
    if (LxCommandLine::wantsCommandLine(arguments)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(LxEnvironment::applicationName());
        return LxCommandLine::run(arguments, LxEnvironment::helpFolder());
    }

    auto* app = new QApplication(argc, argv);
    QGuiApplication::setApplicationDisplayName(LxEnvironment::applicationName());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    initLanguage(app);

    auto* window = new MainWindow;
    window->show();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(
            MainWindow::centredPosition(screen->availableGeometry().size(), window->size()));
    // Files from the desktop launcher (or typed after the program's name)
    // arrive on the import page once the window is up, with the mode their
    // number calls for.
    const QStringList files = arguments.mid(1);
    if (!files.isEmpty())
        QTimer::singleShot(0, window,
                           [window, files] { window->browserFrame()->openPaths(files); });

    const int code = QApplication::exec();
    delete window;
    delete app;
    return code;
}
