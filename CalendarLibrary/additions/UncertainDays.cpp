#include "additions/UncertainDays.h"

#include "core/CalendarDomain.h"
#include "core/CalendarNames.h"
#include "core/ChineseLunarTable.h"
#include "core/EngineHooks.h"
#include "core/SolarTermTable.h"
#include "core/TableText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <string>
#include <string_view>

namespace {

using Day = almanac::UncertainDays::Day;

constexpr std::int64_t k_seconds_per_day = 86400;

std::int64_t secondsFromMidnight(LocalDateTime t) {
    const std::int64_t second = t.timeOfDay() / LocalDateTime::ticksPerSecond;
    return std::min(second, k_seconds_per_day - second);
}

// The midnight nearest the instant is the one that ends its day.
bool beforeMidnight(LocalDateTime t) {
    return t.timeOfDay() >= LocalDateTime::ticksPerDay / 2;
}

// The other day the instant would fall on across its nearest midnight.
LocalDateTime otherSide(LocalDateTime t) {
    return t.date().addDays(beforeMidnight(t) ? 1 : -1);
}

// ---- The lunar table's months, by position in almanac::ChineseLunarTable::monthSpans ----------

const auto& k_spans = almanac::ChineseLunarTable::monthSpans;

LocalDateTime firstDayOf(std::size_t j) {
    return almanac::CalendarDomain::firstDay.addDays(j == 0 ? 0 : k_spans[j - 1].end);
}

// The month whose first day lies nearest `day`, or nullopt beyond the table.
std::optional<std::size_t> monthBeginningNear(LocalDateTime day) {
    const std::int64_t offset = day.serialDay() - almanac::CalendarDomain::firstDay.serialDay();
    const auto containing = std::upper_bound(
        k_spans.begin(), k_spans.end(), offset,
        [](std::int64_t o, const almanac::ChineseLunarTable::MonthSpan& s) { return o < s.end; });
    if (offset < 0 || containing == k_spans.end())
        return std::nullopt;
    std::size_t j = std::size_t(containing - k_spans.begin());
    const auto daysTo = [day](std::size_t k) {
        const std::int64_t d = firstDayOf(k).serialDay() - day.serialDay();
        return d < 0 ? -d : d;
    };
    if (j + 1 < k_spans.size() && daysTo(j + 1) < daysTo(j))
        ++j;
    if (daysTo(j) > 1)
        return std::nullopt;
    return j;
}

// ---- The lists ------------------------------------------------------------------------

bool failed(const std::string& name, std::size_t lineNumber, const std::string& what) {
    almanac::EngineHooks::logError("Failed to load " + name + ": line " +
                                   std::to_string(lineNumber) + ": " + what);
    return false;
}

// N tab-separated decimal integers, a minus sign allowed (a leap month).
template <std::size_t N> std::optional<std::array<int, N>> fields(std::string_view line) {
    const auto f = almanac::tabletext::fields<N>(line);
    if (!f)
        return std::nullopt;
    std::array<int, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::string_view field = (*f)[i];
        const char* first = field.data();
        const char* last = field.data() + field.size();
        const auto [end, ec] = std::from_chars(first, last, values[i]);
        if (ec != std::errc() || end != last || first == last)
            return std::nullopt;
    }
    return values;
}

std::optional<LocalDateTime> instant(const int* v) {
    if (!LocalDateTime::isValidCivil(v[0], v[1], v[2], v[3], v[4], v[5]))
        return std::nullopt;
    return LocalDateTime::fromCivil(v[0], v[1], v[2], v[3], v[4], v[5]);
}

std::optional<std::string> readList(const std::string& name) {
    auto text = almanac::EngineHooks::readResource(name);
    if (!text)
        almanac::EngineHooks::logError("Failed to read " + name +
                                       ": resource missing or unreadable");
    return text;
}

// Calls `line` with each non-empty line and its number; false when it does.
template <typename Line> bool forEachLine(const std::string& name, Line line) {
    const auto text = readList(name);
    return text && almanac::tabletext::forEachLine(*text, line);
}

// A new moon that leaves a table month open, and what the sky says of it.
struct OpenMonth {
    LocalDateTime newMoon;
    bool nearMidnight = false;
    std::optional<LocalDateTime> skyFirstDay;
};

bool readTerms(std::map<std::int64_t, Day>& days) {
    const std::string name = "solarterm_near_midnight";
    const auto text = readList(name);
    if (!text)
        return false;
    const auto terms = almanac::SolarTermIndex::parse(*text, name);
    if (!terms)
        return false;
    for (int y = terms->firstYear(); !terms->empty() && y <= terms->lastYear(); ++y)
        for (int k = 0; k < almanac::SolarTermTable::termsPerYear; ++k)
            if (const LocalDateTime* at = terms->find(y, k)) {
                const almanac::UncertainDays::Term term{k, *at, secondsFromMidnight(*at)};
                for (LocalDateTime d : {at->date(), otherSide(*at)})
                    days[d.serialDay()].term = term;
            }
    return true;
}

bool readMonths(std::map<std::size_t, OpenMonth>& open) {
    const std::string differences = "lunar_table_differences";
    const bool differencesRead = forEachLine(differences, [&](std::string_view l, std::size_t n) {
        const auto v = fields<10>(l);
        if (!v)
            return failed(differences, n, "expected 10 tab-separated numbers");
        const auto at = instant(v->data() + 4);
        if (!at || !LocalDateTime::isValidCivil((*v)[0], (*v)[1], (*v)[2]))
            return failed(differences, n, "not a valid date and time");
        const LocalDateTime tableDay = LocalDateTime::fromCivil((*v)[0], (*v)[1], (*v)[2]);
        const auto j = monthBeginningNear(tableDay);
        if (!j || firstDayOf(*j) != tableDay || k_spans[*j].month != (*v)[3])
            return failed(differences, n, "not the first day of that month in the lunar table");
        open[*j].newMoon = *at;
        open[*j].skyFirstDay = at->date();
        return true;
    });
    if (!differencesRead)
        return false;

    const std::string near = "newmoon_near_midnight";
    return forEachLine(near, [&](std::string_view l, std::size_t n) {
        const auto v = fields<6>(l);
        const auto at = v ? instant(v->data()) : std::nullopt;
        if (!at)
            return failed(near, n, "expected a date and time as 6 tab-separated numbers");
        // New moons beyond either end of the table begin none of its months.
        if (const auto j = monthBeginningNear(at->date())) {
            open[*j].newMoon = *at;
            open[*j].nearMidnight = true;
        }
        return true;
    });
}

// The sky's first day of table month j.
LocalDateTime skyFirstDayOf(const std::map<std::size_t, OpenMonth>& open, std::size_t j) {
    const auto it = open.find(j);
    return it != open.end() && it->second.skyFirstDay ? *it->second.skyFirstDay : firstDayOf(j);
}

void markMonths(const std::map<std::size_t, OpenMonth>& open, std::map<std::int64_t, Day>& days) {
    for (const auto& [j, month] : open) {
        const LocalDateTime first = firstDayOf(j);
        const LocalDateTime last = firstDayOf(j + 1).addDays(-1);
        // The days from the earliest first day the month could have.
        LocalDateTime from = std::min(first, skyFirstDayOf(open, j));
        if (month.nearMidnight)
            from = std::min(from, otherSide(month.newMoon));
        for (LocalDateTime d = from; d <= last; d = d.addDays(1)) {
            almanac::UncertainDays::NewMoon mark{month.newMoon, secondsFromMidnight(month.newMoon),
                                                 first, k_spans[j].month, month.skyFirstDay};
            if (month.skyFirstDay) {
                const std::size_t skyMonth = d >= *month.skyFirstDay || j == 0 ? j : j - 1;
                mark.skyMonth = k_spans[skyMonth].month;
                mark.skyDay = int(d.serialDay() - skyFirstDayOf(open, skyMonth).serialDay()) + 1;
            }
            // A day at the end of one open month and before the next keeps
            // the new moon nearer to it.
            auto& slot = days[d.serialDay()].newMoon;
            const auto away = [d](LocalDateTime t) {
                const std::int64_t ticks = t.ticks() - d.ticks();
                return ticks < 0 ? -ticks : ticks;
            };
            if (!slot || away(mark.at) < away(slot->at))
                slot = mark;
        }
    }
}

// "正月" for 1, "閏六月" for -6, empty for 0.
std::string monthWordOf(int month) {
    if (month == 0 || month < -12 || month > 12)
        return {};
    const auto& words = month > 0 ? almanac::names::k_lunar_months : almanac::names::k_leap_months;
    return std::string(words[std::size_t((month > 0 ? month : -month) - 1)]);
}

} // namespace

std::optional<almanac::UncertainDays::Marks> almanac::UncertainDays::read() {
    std::map<std::int64_t, Day> days;
    std::map<std::size_t, OpenMonth> open;
    if (!readTerms(days) || !readMonths(open))
        return std::nullopt;
    markMonths(open, days);
    return Marks(days.begin(), days.end());
}

std::optional<almanac::UncertainDays::Day> almanac::UncertainDays::on(LocalDateTime day,
                                                                      const Marks& marks) {
    const std::int64_t serial = day.serialDay();
    const auto it = std::lower_bound(
        marks.begin(), marks.end(), serial,
        [](const std::pair<std::int64_t, Day>& m, std::int64_t d) { return m.first < d; });
    if (it == marks.end() || it->first != serial)
        return std::nullopt;
    return it->second;
}

std::string almanac::UncertainDays::NewMoon::tableMonthWord() const {
    return monthWordOf(lunarMonth);
}

std::string almanac::UncertainDays::NewMoon::skyMonthWord() const {
    return monthWordOf(skyMonth);
}

std::string almanac::UncertainDays::NewMoon::skyDayWord() const {
    return skyDay >= 1 && skyDay <= 30
               ? std::string(almanac::names::k_lunar_days[std::size_t(skyDay - 1)])
               : std::string();
}
