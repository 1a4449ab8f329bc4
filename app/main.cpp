#include "shell/AppStart.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(AlmanacPlugin)

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Lumora"));
    app.setApplicationName(QStringLiteral("Almanac"));
    return AppStart::run(app);
}
