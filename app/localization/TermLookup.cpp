#include "localization/TermLookup.h"

#include <QCoreApplication>

QString TermLookup::translate(const QString& term) {
    const QByteArray source = term.toUtf8();
    return QCoreApplication::translate(context, source.constData());
}

QString TermLookup::label(const char* term) {
    return QCoreApplication::translate(context, term);
}

QString TermLookup::label(NotedTerm term) {
    return QCoreApplication::translate(context, term.term, term.note);
}

QString TermLookup::localize(const QString& inputstring) {
    QString result;
    for (const QString& piece : inputstring.split(u' ')) {
        if (piece.trimmed().isEmpty())
            continue;
        result += u' ';
        result += translate(piece);
    }
    return result.trimmed();
}

QString TermLookup::skyearthlocalize(const QString& inputstring) {
    if (inputstring.size() < 2)
        return translate(inputstring).trimmed();
    return (translate(inputstring.left(1)) + translate(inputstring.mid(1, 1))).trimmed();
}

QStringList TermLookup::localizeTerms(const QString& inputstring) {
    QStringList terms;
    for (const QString& piece : inputstring.split(u' ')) {
        if (piece.trimmed().isEmpty())
            continue;
        if (QString term = translate(piece).trimmed(); !term.isEmpty())
            terms += term;
    }
    return terms;
}
