#pragma once

#include <QString>
#include <QTranslator>

// Installs the translation of the current language. The language follows the
// system locale; the --lang option or $ALMANAC_LANG overrides it. The terms
// are Traditional Chinese texts, so that language's file holds only the few
// texts whose term is a key (the rating prompt's); it also serves every
// language without a file of its own.
class LanguageLoader {
public:
    // The language to use: `requested` when given, else $ALMANAC_LANG, else
    // the system locale's name (e.g. "en_US").
    static QString chooseLanguage(const QString& requested);

    // Installs :/i18n/almanac_<language>.qm, found the way QTranslator
    // matches a locale (zh_TW finds almanac_zh_Hant), or else the Traditional
    // Chinese file. False when neither loads.
    bool install(const QString& language);

private:
    QTranslator translator_;
};
