#pragma once

#include "platform/ShareChooser.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The desktop's share dialog behind the screen that shows it: it holds the
// picture the desktop share sheet asks about, and each button's answer.
class ShareChoiceDialog : public QObject, public ShareChooser {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool opened READ isOpen NOTIFY changed)
    Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
    Q_PROPERTY(QUrl savefolder READ saveFolder CONSTANT)
    Q_PROPERTY(QStringList savefilters READ saveFilters CONSTANT)

public:
    // The one the app's share sheet asks and its screen shows.
    static ShareChoiceDialog& get();
    static ShareChoiceDialog* create(QQmlEngine*, QJSEngine*);

    // A question still open is answered as cancelled first.
    void ask(const QString& file, Answer answer) override;

    bool isOpen() const { return bool(answer_); }
    // The picture asked about, empty while closed.
    QUrl picture() const;
    // Where saving starts: the person's pictures folder.
    QUrl saveFolder() const;
    QStringList saveFilters() const;

    Q_INVOKABLE void copyPicture();
    Q_INVOKABLE void savePicture(const QUrl& target);
    Q_INVOKABLE void openPicture();
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    // Only get() makes one: QML would make its own singleton from a public
    // default constructor rather than call create().
    ShareChoiceDialog() = default;
    void answerWith(const ShareChoice& choice);

    QString file_;
    Answer answer_;
};
