#pragma once

#include <QString>
#include <QTranslator>

// Installs the translation of the current language. The language follows the
// system locale; the --lang option or $ALMANAC_LANG overrides it. Traditional
// Chinese needs no file: its terms are the source texts.
class LanguageLoader {
public:
    // The language to use: `requested` when given, else $ALMANAC_LANG, else
    // the system locale's name (e.g. "en_US").
    static QString chooseLanguage(const QString& requested);

    // Loads :/i18n/almanac_<language>.qm (or its language-only fallback) and
    // installs it; false when there is none, leaving the source terms.
    bool install(const QString& language);

private:
    QTranslator translator_;
};
