#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The names that screen readers give controls whose look says what they do
// without words, composed as the screens' other texts are.
class AccessibleText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // An info button by the term it explains: "宜 — 說明", "Suitable —
    // explanation".
    Q_INVOKABLE static QString explanationOf(const QString& term);
};
