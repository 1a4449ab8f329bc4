#pragma once

#include "lists/DayRowModel.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The control of one row of days (saved dates, search results): logs the
// tap and asks the row's list to open the row's day on the day page or, on
// the saved-dates list, to delete the row's record.
class ListButtonControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime thisdatetime READ thisdatetime WRITE setthisdatetime NOTIFY changed)
    Q_PROPERTY(int counter READ counter WRITE setthiscounter NOTIFY changed)
    Q_PROPERTY(DayRowModel* rows READ rows WRITE setRows NOTIFY changed)

public:
    using QObject::QObject;

    QDateTime thisdatetime() const { return thisdatetime_; }
    void setthisdatetime(const QDateTime& inputdatetime);
    int counter() const { return counter_; }
    void setthiscounter(int counter);
    DayRowModel* rows() const { return rows_; }
    void setRows(DayRowModel* rows);

    Q_INVOKABLE void onbuttonclick();
    Q_INVOKABLE void onDelbuttonclick();

signals:
    void changed();

private:
    QDateTime thisdatetime_;
    int counter_ = 0;
    QPointer<DayRowModel> rows_;
};
