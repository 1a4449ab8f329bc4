#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The control of one row of days (saved dates, search results): opens the
// row's day on the day page, and on the saved-dates list deletes the row's
// record.
class ListButtonControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime thisdatetime READ thisdatetime WRITE setthisdatetime NOTIFY changed)
    Q_PROPERTY(int counter READ counter WRITE setthiscounter NOTIFY changed)

public:
    using QObject::QObject;

    QDateTime thisdatetime() const { return thisdatetime_; }
    void setthisdatetime(const QDateTime& inputdatetime);
    int counter() const { return counter_; }
    void setthiscounter(int counter);

    Q_INVOKABLE void onbuttonclick();
    Q_INVOKABLE void onDelbuttonclick();

signals:
    void changed();

private:
    QDateTime thisdatetime_;
    int counter_ = 0;
};
