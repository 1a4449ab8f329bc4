#include "shell/AppStart.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(AlmanacPlugin)

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Lumora"));
    app.setApplicationName(QStringLiteral("Almanac"));
    // Names the installed desktop entry, so that a Wayland desktop shows its
    // name and icon for the window.
    app.setDesktopFileName(QStringLiteral("com.lumora.almanac"));
    return AppStart::run(app);
}
