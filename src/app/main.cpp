#include "LxEnvironment.h"
#include "LxLanguage.h"
#include "MainWindow.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QtPlugin>

#ifdef VELMORA_RAW_PLUGIN
Q_IMPORT_PLUGIN(QRawPlugin)
#endif

int main(int argc, char* argv[]) {
    auto* app = new QApplication(argc, argv);
    QGuiApplication::setApplicationDisplayName(LxEnvironment::applicationName());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    initLanguage(app);

    auto* window = new MainWindow;
    window->show();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(
            MainWindow::centredPosition(screen->availableGeometry().size(), window->size()));

    const int code = QApplication::exec();
    delete window;
    delete app;
    return code;
}
