#include "shell/FolderLinks.h"

namespace FolderLinks {

void people(PeopleController& people, ChineseCalendarController& page, SearchController& search) {
    page.setPeople(&people);
    search.setPeople(&people);
}

void savedDates(FavouriteController& saved, ChineseCalendarController& page) {
    page.setSavedDates(&saved);
    QObject::connect(&saved, &QObject::destroyed, &page, [&page] { page.setSavedDates(nullptr); });
}

} // namespace FolderLinks
