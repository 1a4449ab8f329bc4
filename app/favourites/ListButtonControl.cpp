#include "favourites/ListButtonControl.h"

#include "daypage/ChineseCalendarController.h"
#include "favourites/FavouriteController.h"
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

void ListButtonControl::onbuttonclick() {
    const LocalDateTime d = QtDateTime::fromQt(thisdatetime_);
    Log::info(u"Clicked on date:"_s + AppCulture::generalDateTime(d));
    if (ChineseCalendarController::ccc)
        ChineseCalendarController::ccc->gotoday(d);
}

void ListButtonControl::onDelbuttonclick() {
    Log::info(u"Clicked on date(del):"_s +
              AppCulture::generalDateTime(QtDateTime::fromQt(thisdatetime_)));
    if (FavouriteController::favc)
        FavouriteController::favc->deleteFavourite(counter_);
}
