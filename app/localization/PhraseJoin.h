#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Joins the looked-up pieces of a text that a screen composes. Chinese writes
// its pieces one after the other (甲辰 + 年 gives 甲辰年); a language that puts
// spaces between words needs one where two of its pieces meet (JiaChen + year
// gives JiaChen year). So the pieces meet as they are wherever a side is
// Chinese, and take `between` only where both sides are written in another
// script. Nothing is added next to a space, a line break, an opening bracket
// on the left or a closing bracket or punctuation on the right.
//
//   PhraseJoin::join({u"甲辰"_s, u"年"_s})                 // "甲辰年"
//   PhraseJoin::join({u"JiaChen"_s, u"year"_s})            // "JiaChen year"
//   PhraseJoin::join({u"Clash Dog"_s, u"Sha South"_s}, u", ")  // "Clash Dog, Sha South"
//   PhraseJoin::join({u"門"_s, u"碓"_s}, u" · ", u" ")     // "門 碓"
class PhraseJoin {
public:
    static QString join(const QStringList& pieces, QStringView between = u" ",
                        QStringView betweenChinese = {});

    // The term with its spaces made non-breaking, so that a label that wraps
    // never breaks a term of several words ("1st month", "Sha South") across
    // two lines.
    static QString unbroken(QString term);
};
