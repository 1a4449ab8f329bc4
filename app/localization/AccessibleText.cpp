#include "localization/AccessibleText.h"

#include "localization/TermLookup.h"

using namespace Qt::StringLiterals;

QString AccessibleText::explanationOf(const QString& term) {
    return term + u" — "_s + TermLookup::label(QT_TRANSLATE_NOOP("Term", "說明"));
}
