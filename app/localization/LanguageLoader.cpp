#include "LanguageLoader.h"

#include "Log.h"

#include <QCoreApplication>
#include <QLocale>

QString LanguageLoader::chooseLanguage(const QString& requested) {
    if (!requested.isEmpty())
        return requested;
    const QString fromEnvironment = qEnvironmentVariable("ALMANAC_LANG");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QLocale::system().name();
}

bool LanguageLoader::install(const QString& language) {
    QCoreApplication::removeTranslator(&translator_);
    const QLocale locale(language);
    // Chinese written in traditional characters is the source language.
    if (locale.language() == QLocale::Chinese &&
        locale.script() == QLocale::TraditionalChineseScript)
        return false;
    if (!translator_.load(locale, QStringLiteral("almanac"), QStringLiteral("_"),
                          QStringLiteral(":/i18n"))) {
        Log::info(QStringLiteral("No translation for %1, showing the source terms").arg(language));
        return false;
    }
    QCoreApplication::installTranslator(&translator_);
    return true;
}
