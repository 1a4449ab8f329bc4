#pragma once

#include <QString>
#include <QStringList>

// The term lookup every screen uses. A term is the engine's own Traditional
// Chinese text (or a fixed label of a screen); Traditional Chinese is the
// source language, so with no translation loaded every term reads as itself.
//
//   TermLookup::translate("正月")        // "正月", or "1st month" in English
//   TermLookup::localize("祭祀 祈福 ")   // each word looked up, single spaces
//   TermLookup::skyearthlocalize("甲辰") // translate("甲") + translate("辰")
class TermLookup {
public:
    // The one translation context of all terms.
    static constexpr const char* context = "Term";

    static QString translate(const QString& term);
    // A fixed label of the C++ sources, named as QT_TRANSLATE_NOOP("Term", …)
    // so that lupdate lists it. Not an overload of translate: lupdate reads a
    // call named translate as the lookup itself and skips what it holds.
    static QString label(const char* term);
    // A fixed label whose term reads differently in another of its uses in
    // some language, named as QT_TRANSLATE_NOOP3("Term", term, note): the
    // note tells the two apart (年 after a Gregorian year, 年 after a pillar).
    struct NotedTerm {
        const char* term;
        const char* note;
    };
    static QString label(NotedTerm term);

    // A space-separated list, word by word. Empty pieces (doubled spaces, a
    // space at either end) are skipped; a word without translation leaves an
    // empty piece that the final trim removes only at the ends.
    static QString localize(const QString& inputstring);
    // The same list as separate translated terms, for screens that lay a list
    // out term by term: a translated term may hold spaces of its own.
    static QStringList localizeTerms(const QString& inputstring);

    // A two-character pillar, character by character, with no separator.
    // Characters past the second are ignored.
    static QString skyearthlocalize(const QString& inputstring);
};
