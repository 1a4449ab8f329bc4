#pragma once

#include "daytexts/DayPageTexts.h"

#include "Day.h"

// Composes every text and picture of the day page, and of its share
// picture, from one almanac::Day: the date head, the lists (or the day
// warning), the spirits, the day facts, the solar-term lines, the Western
// sign and the twelve double hours, each word through the term lookup, the
// pieces joined as their language writes them (PhraseJoin).
class DayPageComposer {
public:
    static DayPageTexts compose(const almanac::Day& d);

private:
    explicit DayPageComposer(DayPageTexts& texts);

    void composeDateHead(const almanac::Day& d);
    void composeLists(const almanac::Day& d);
    void composeDayFacts(const almanac::Day& d);
    void composeDoubleHours(const almanac::Day& d);
    // The day's god of the twelve, nine stars, season period, pentad, moon
    // phase, 旬空 and 太歲.
    void composeDatePicking(const almanac::Day& d);
    void composeSolarTerms(const almanac::Day& d);

    DayPageTexts& t_;
};
