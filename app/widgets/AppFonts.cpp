#include "widgets/AppFonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>

AppFonts& AppFonts::get() {
    static AppFonts fonts;
    return fonts;
}

AppFonts* AppFonts::create(QQmlEngine*, QJSEngine*) {
    AppFonts* fonts = &get();
    QQmlEngine::setObjectOwnership(fonts, QQmlEngine::CppOwnership);
    return fonts;
}

void AppFonts::install() const {
    QFont font = QGuiApplication::font();
    font.setFamilies({sans()});
    QGuiApplication::setFont(font);
}
