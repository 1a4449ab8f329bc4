#pragma once

#include "daypage/ChineseCalendarController.h"
#include "favourites/FavouriteController.h"
#include "people/PeopleController.h"
#include "search/SearchController.h"

// How the folders' objects talk: each link is made once, by the shell when it
// makes them (and by tests that make their own), so that no folder reaches
// another's objects.
namespace FolderLinks {

// The page and the search warn of the clashes with the user's people and
// follow their changes.
void people(PeopleController& people, ChineseCalendarController& page, SearchController& search);

// The page asks the saved dates whether its day is saved, until they end.
void savedDates(FavouriteController& saved, ChineseCalendarController& page);

} // namespace FolderLinks
