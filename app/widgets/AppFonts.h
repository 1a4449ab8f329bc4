#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The app's two typefaces, named in one place: CJK faces that also carry
// the Latin letters, so one face writes every language of the app. The sans
// face is the application's default font as well, so that plain texts and
// controls alike use it, and no text asks the platform for another family.
class AppFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString sans READ sans CONSTANT)
    Q_PROPERTY(QString serif READ serif CONSTANT)

public:
    static AppFonts& get();
    static AppFonts* create(QQmlEngine*, QJSEngine*);

    QString sans() const { return QStringLiteral("Noto Sans CJK TC"); }
    QString serif() const { return QStringLiteral("Noto Serif CJK TC"); }

    // Makes the sans face the application's default font, at the size the
    // platform gives it.
    void install() const;

private:
    AppFonts() = default;
};
