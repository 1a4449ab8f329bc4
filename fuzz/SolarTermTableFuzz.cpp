// The solar-term table as the engine reads it: any text either loads whole
// into both engines (the calendar state and the rules) or leaves both
// unloaded, ready to try again; a loaded table answers the lookups and the
// day queries without fault.
#include "FuzzCheck.h"
#include "adapter/ChineseCalendarConvert.h"
#include "adapter/GoodBadCalculator.h"
#include "core/CalendarDomain.h"
#include "core/EngineHooks.h"
#include "core/SolarTermTable.h"

#include <algorithm>
#include <charconv>

namespace {

// What the resource reader hands the engine in this run.
std::string resource;

// A table the engine accepts, for the retry after a rejected one.
constexpr std::string_view k_one_line_table = "2\t2024\t2\t4\t16\t27\t60\n";

// Entries of a large table looked at closely; the rest only load.
constexpr std::size_t k_entries_checked = 64;

// The (year, index) that `key` names when it is a lookup text as the engine
// writes one ("2024_2"), or nothing.
std::optional<std::pair<int, int>> canonicalKey(const std::string& key) {
    const auto underscore = key.find('_');
    if (underscore == std::string::npos)
        return std::nullopt;
    int year = 0, index = 0;
    const char* first = key.data();
    const char* last = key.data() + key.size();
    if (std::from_chars(first, first + underscore, year).ptr != first + underscore ||
        std::from_chars(first + underscore + 1, last, index).ptr != last)
        return std::nullopt;
    if (almanac::SolarTermTable::key(year, index) != key)
        return std::nullopt;
    return std::pair{year, index};
}

// The index answers the lookups that the engine makes, of term indexes 0-23;
// a key with another index is held in the map but never asked for.
void checkIndex(const almanac::SolarTermTable::Map& map) {
    const almanac::SolarTermIndex index(map);
    std::size_t checked = 0;
    for (const auto& [key, instant] : map) {
        if (++checked > k_entries_checked)
            break;
        if (const auto named = canonicalKey(key);
            named && named->second >= 0 && named->second < almanac::SolarTermTable::termsPerYear) {
            const LocalDateTime* found = index.find(named->first, named->second);
            FUZZ_CHECK(found && *found == instant, "the index finds every entry of the map");
        }
        const int year = instant.year();
        for (int k = 0; k < almanac::SolarTermTable::termsPerYear; ++k) {
            const auto it = map.find(almanac::SolarTermTable::key(year, k));
            const LocalDateTime* found = index.find(year, k);
            FUZZ_CHECK((it == map.end()) == (found == nullptr),
                       "the index answers as the map's own lookup");
            FUZZ_CHECK(!found || *found == it->second, "the index gives the map's instant");
        }
    }
}

bool isTermName(std::string_view text) {
    return text == ChineseCalendarConvert::noinfo ||
           std::find(ChineseCalendarConvert::solarterm.begin(),
                     ChineseCalendarConvert::solarterm.end(),
                     text) != ChineseCalendarConvert::solarterm.end();
}

// The queries of the day page on a day of the table, and the instant before.
void queryAround(LocalDateTime instant) {
    for (const LocalDateTime t : {instant, instant.addTicks(-1)}) {
        if (!almanac::CalendarDomain::contains(t))
            continue;
        ChineseCalendarConvert::setDate(t);
        FUZZ_CHECK(isTermName(ChineseCalendarConvert::getlastsolardaystring()),
                   "the last term is a term's name or noinfo");
        FUZZ_CHECK(isTermName(ChineseCalendarConvert::getnextsolardaystring()),
                   "the next term is a term's name or noinfo");
        FUZZ_CHECK(isTermName(ChineseCalendarConvert::getthismonthfirstsolartermname(t)),
                   "the month's first term is a term's name or noinfo");
        (void)ChineseCalendarConvert::getgood();
        (void)ChineseCalendarConvert::getbad();
        (void)ChineseCalendarConvert::getdaywarning();
        (void)ChineseCalendarConvert::getLunarMonthword();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    almanac::EngineHooks::setLogSink([](almanac::LogLevel, const std::string&) {});
    almanac::EngineHooks::setResourceReader(
        [](const std::string& name) -> std::optional<std::string> {
            if (name != "solarterm")
                return std::nullopt;
            return resource;
        });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<almanac::SolarTermTable::Map> parsed =
        almanac::SolarTermTable::parse(text, "fuzz");
    if (parsed) {
        const auto lines = std::size_t(std::count(text.begin(), text.end(), '\n')) + 1;
        FUZZ_CHECK(parsed->size() <= lines, "at most one entry a line");
        checkIndex(*parsed);
    }

    ChineseCalendarConvert::resetForTests();
    GoodBadCalculator::resetForTests();
    resource.assign(text);
    ChineseCalendarConvert::init();
    GoodBadCalculator::init();
    if (parsed) {
        FUZZ_CHECK(ChineseCalendarConvert::initcompleted && GoodBadCalculator::initcompleted,
                   "a table that parses completes both engines' start");
        FUZZ_CHECK(ChineseCalendarConvert::solar_term_source == *parsed &&
                       GoodBadCalculator::solar_term_source == *parsed,
                   "both engines hold the whole table");
        std::size_t queried = 0;
        for (const auto& [key, instant] : *parsed)
            if (almanac::CalendarDomain::contains(instant) && ++queried <= 4)
                queryAround(instant);
    } else {
        FUZZ_CHECK(!ChineseCalendarConvert::initcompleted && !GoodBadCalculator::initcompleted,
                   "a rejected table leaves both engines unstarted");
        FUZZ_CHECK(ChineseCalendarConvert::solar_term_source.empty() &&
                       GoodBadCalculator::solar_term_source.empty(),
                   "a rejected table leaves no entry behind");
        ChineseCalendarConvert::setDate(LocalDateTime::fromCivil(2024, 2, 10));
        FUZZ_CHECK(ChineseCalendarConvert::getlastsolardaystring() ==
                       ChineseCalendarConvert::noinfo,
                   "without a table every term is missing");
        resource.assign(k_one_line_table);
        ChineseCalendarConvert::init();
        GoodBadCalculator::init();
        FUZZ_CHECK(ChineseCalendarConvert::initcompleted && GoodBadCalculator::initcompleted &&
                       ChineseCalendarConvert::solar_term_source.size() == 1 &&
                       GoodBadCalculator::solar_term_source.size() == 1,
                   "after a rejected table the next start tries again");
    }
    return 0;
}
