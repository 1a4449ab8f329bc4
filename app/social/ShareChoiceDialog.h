#pragma once

#include "platform/ShareChooser.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The desktop's share dialog behind the screen that shows it: it holds the
// file the desktop share sheet asks about (the day's picture, or an
// iCalendar file of days), the words that suit it, and each button's answer.
class ShareChoiceDialog : public QObject, public ShareChooser {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool opened READ isOpen NOTIFY changed)
    Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
    Q_PROPERTY(bool ispicture READ isPicture NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString savelabel READ saveLabel NOTIFY changed)
    Q_PROPERTY(QString openlabel READ openLabel NOTIFY changed)
    Q_PROPERTY(QUrl savefolder READ saveFolder NOTIFY changed)
    Q_PROPERTY(QStringList savefilters READ saveFilters NOTIFY changed)
    Q_PROPERTY(QString savesuffix READ saveSuffix NOTIFY changed)

public:
    // The one the app's share sheet asks and its screen shows.
    static ShareChoiceDialog& get();
    static ShareChoiceDialog* create(QQmlEngine*, QJSEngine*);

    // A question still open is answered as cancelled first.
    void ask(const QString& file, Answer answer) override;

    bool isOpen() const { return bool(answer_); }
    // The picture asked about, empty while closed or for a calendar file.
    QUrl picture() const;
    // The file is a PNG picture (so it can be copied to the clipboard), not
    // an iCalendar file; true while closed.
    bool isPicture() const;
    // "分享今日黃曆" or "匯出到日曆", and the save and open buttons' words.
    QString heading() const;
    QString saveLabel() const;
    QString openLabel() const;
    // Where saving starts: the person's pictures or documents folder.
    QUrl saveFolder() const;
    QStringList saveFilters() const;
    QString saveSuffix() const;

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
