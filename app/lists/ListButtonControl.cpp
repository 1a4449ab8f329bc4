#include "lists/ListButtonControl.h"

#include "localization/AppCulture.h"
#include "platform/Log.h"
#include "platform/QtDateTime.h"

using namespace Qt::StringLiterals;

void ListButtonControl::setthisdatetime(const QDateTime& inputdatetime) {
    if (inputdatetime == thisdatetime_)
        return;
    thisdatetime_ = inputdatetime;
    emit changed();
}

void ListButtonControl::setthiscounter(int counter) {
    if (counter == counter_)
        return;
    counter_ = counter;
    emit changed();
}

void ListButtonControl::setRows(DayRowModel* rows) {
    if (rows == rows_)
        return;
    rows_ = rows;
    emit changed();
}

void ListButtonControl::onbuttonclick() {
    const LocalDateTime d = QtDateTime::fromQt(thisdatetime_);
    Log::info(u"Clicked on date:"_s + AppCulture::generalDateTime(d));
    if (rows_)
        rows_->requestOpen(d);
}

void ListButtonControl::onDelbuttonclick() {
    Log::info(u"Clicked on date(del):"_s +
              AppCulture::generalDateTime(QtDateTime::fromQt(thisdatetime_)));
    if (rows_)
        rows_->requestDelete(counter_);
}
