#include "DaySearch.h"

#include "CalendarDomain.h"
#include "ChineseCalendarConvert.h"
#include "JsonWriter.h"
#include "TerminalText.h"

#include <algorithm>
#include <charconv>

namespace {

// A plain decimal number of at most `width` digits, or nullopt.
std::optional<int> number(std::string_view text, std::size_t width) {
    int n = 0;
    if (text.empty() || text.size() > width)
        return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || text[0] == '-' || text[0] == '+')
        return std::nullopt;
    return n;
}

std::string withoutTrailingSpace(std::string list) {
    while (!list.empty() && list.back() == ' ')
        list.pop_back();
    return list;
}

// The date as the search rows show it: 2024年2月10日.
std::string dateWords(LocalDateTime d) {
    return std::to_string(d.year()) + "年" + std::to_string(d.month()) + "月" +
           std::to_string(d.day()) + "日";
}

} // namespace

std::optional<Activity> DaySearch::activityNamed(std::string_view text) {
    if (const auto index = number(text, 2); index && *index < int(k_activity_count))
        return Activity(*index);
    for (std::size_t i = 0; i < k_activity_count; ++i)
        if (k_search_entries[i] == text)
            return Activity(i);
    return std::nullopt;
}

std::string DaySearch::unknownActivity(std::string_view text) {
    return "unknown activity " + TerminalText::quoted(text) +
           ": expected an index 0-19 or an entry such as 嫁娶";
}

std::variant<std::vector<int>, std::string> DaySearch::parseBirthYears(std::string_view text) {
    std::vector<int> years;
    const std::string expected = "--not-clashing must be birth years 1900 ... 2100 separated by "
                                 "commas, got " +
                                 TerminalText::quoted(text);
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const auto year = number(text.substr(at, comma - at), 4);
        if (!year || *year < CalendarDomain::firstYear || *year > CalendarDomain::lastYear)
            return expected;
        if (std::find(years.begin(), years.end(), *year) != years.end())
            return "--not-clashing lists " + std::to_string(*year) + " twice";
        years.push_back(*year);
        at = comma + 1;
    }
    return years;
}

std::optional<std::string> DaySearch::checkValues(std::optional<std::string_view> yearText,
                                                  std::optional<std::string_view> monthText,
                                                  std::optional<std::string_view> activityText) {
    if (yearText) {
        const auto year = number(*yearText, 4);
        if (!year || *year < CalendarDomain::firstYear || *year > CalendarDomain::lastYear)
            return "search YEAR must be 1900 ... 2100, got " + TerminalText::quoted(*yearText);
    }
    if (monthText) {
        const auto month = number(*monthText, 2);
        if (!month || *month < 1 || *month > 12)
            return "--month must be 1 ... 12, got " + TerminalText::quoted(*monthText);
    }
    if (activityText && !activityNamed(*activityText))
        return unknownActivity(*activityText);
    return std::nullopt;
}

std::variant<DaySearch, std::string> DaySearch::parse(std::string_view yearText,
                                                      std::optional<std::string_view> monthText,
                                                      std::optional<std::string_view> activityText,
                                                      bool unsuitable) {
    if (auto wrong = checkValues(yearText, monthText, activityText))
        return *std::move(wrong);
    if (!activityText)
        return std::string("search needs --activity: an index 0-19 or an entry such as 嫁娶");
    DaySearch search;
    search.query.year = *number(yearText, 4);
    if (monthText)
        search.query.month = *number(*monthText, 2);
    search.query.activity = *activityNamed(*activityText);
    search.query.suitable = !unsuitable;
    return search;
}

std::string DaySearch::report(const std::vector<AuspiciousDaySearch::Day>& found, bool json) const {
    std::string out;
    if (found.empty() && !json)
        out = "no day found\n";
    for (const AuspiciousDaySearch::Day& f : found) {
        if (json) {
            JsonWriter(out)
                .beginObject()
                .key("date")
                .value(f.date.toIsoString())
                .key("list")
                .value(f.list)
                .key("month_word")
                .value(f.monthWord)
                .key("day_word")
                .value(f.dayWord)
                .endObject();
        } else {
            out.append(dateWords(f.date))
                .append(query.suitable ? "  宜: " : "  忌: ")
                .append(withoutTrailingSpace(f.list))
                .append("  ")
                .append(f.monthWord)
                .append("  ")
                .append(f.dayWord);
        }
        out += '\n';
    }
    return out;
}

std::vector<CalendarEvent>
DaySearch::events(const std::vector<AuspiciousDaySearch::Day>& found) const {
    using CCC = ChineseCalendarConvert;
    const std::string_view entry = k_search_entries[std::size_t(query.activity)];
    const std::string mode = query.suitable ? "宜" : "忌";
    const std::string kind = std::string(query.suitable ? "suitable-" : "unsuitable-") +
                             std::string(fieldOf(query.activity));
    std::vector<CalendarEvent> events;
    events.reserve(found.size());
    for (const AuspiciousDaySearch::Day& f : found) {
        CCC::setDate(f.date);
        std::string description;
        // As on the day page, a day warning takes the place of what the day suits.
        const std::string warning = CCC::getdaywarning();
        const std::string good = withoutTrailingSpace(CCC::getgood());
        const std::string bad = withoutTrailingSpace(CCC::getbad());
        if (!warning.empty())
            description += warning + '\n';
        else if (!good.empty())
            description += "宜: " + good + '\n';
        if (!bad.empty())
            description += "忌: " + bad + '\n';
        description += "農曆: " + CCC::getLunarMonthword() + CCC::getLunarDayword();
        events.push_back({f.date, CalendarEvent::uidFor(f.date, kind),
                          mode + ": " + std::string(entry), description});
    }
    return events;
}
