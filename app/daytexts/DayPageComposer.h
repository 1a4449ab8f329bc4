#pragma once

#include "daypage/DayPageElements.h"

#include <QString>

#include "LocalDateTime.h"

// Composes every text and picture of the day page, and of its hidden share
// layout, for one day: sets the engines to that day, then builds the date
// head, the lists (or the day warning), the spirits, the day facts, the
// solar-term lines, the Western sign and the twelve double hours, each word
// through the term lookup, the pieces joined as their language writes them
// (PhraseJoin). The engine's hour pillar is left on 亥.
class DayPageComposer {
public:
    explicit DayPageComposer(DayPageElements& page);

    void compose(LocalDateTime day);

private:
    void composeDateHead();
    void composeLists();
    void composeDayFacts();
    void composeDoubleHours();
    // The twelve gods, nine stars, season period, pentad, moon phase, 旬空
    // and 太歲.
    void composeDatePicking();
    void composeSolarTerms();
    void copyShareTwins();

    DayPageElements& page_;
    LocalDateTime currentdate;
};
