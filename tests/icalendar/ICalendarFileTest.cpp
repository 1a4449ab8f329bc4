#include "ICalendarFile.h"

#include <gtest/gtest.h>

#include <libical/ical.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

constexpr std::time_t k_stamp = 1707523200; // 2024-02-10 00:00:00 UTC

std::string write(const std::vector<CalendarEvent>& events, std::time_t stamp = k_stamp) {
    std::string error;
    const auto text = ICalendarFile::text(events, stamp, error);
    EXPECT_TRUE(text) << error;
    return text.value_or("");
}

// What libical reads back from the file, event by event.
struct ReadEvent {
    icaltimetype start, end;
    std::string uid, summary, description;
};

std::vector<ReadEvent> readBack(const std::string& text) {
    Component calendar(icalparser_parse_string(text.c_str()));
    EXPECT_TRUE(calendar);
    if (!calendar)
        return {};
    EXPECT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
    std::vector<ReadEvent> events;
    for (icalcomponent* e =
             icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         e; e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT))
        events.push_back({icalcomponent_get_dtstart(e), icalcomponent_get_dtend(e),
                          icalcomponent_get_uid(e), icalcomponent_get_summary(e),
                          icalcomponent_get_description(e)});
    return events;
}

std::vector<std::string> physicalLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a line without CRLF";
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

bool isUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t n = lead < 0x80       ? 1
                              : lead >> 5 == 6  ? 2
                              : lead >> 4 == 14 ? 3
                              : lead >> 3 == 30 ? 4
                                                : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if (static_cast<unsigned char>(s[i + k]) >> 6 != 2)
                return false;
        i += n;
    }
    return true;
}

const std::string k_long_description =
    "宜: 開市 交易 立契 興造 動土 遷移 入宅 赴任 結婚姻 納釆問名 祭祀 祈福 求嗣 豎柱 上樑 "
    "安門向 入學 種植 開渠 開池 掘井 解除\n忌: 開倉 出貨 放債 打獵 抓魚\n農曆: 己亥年 十二月初一";

std::vector<CalendarEvent> someEvents() {
    const LocalDateTime newYear = LocalDateTime::fromCivil(2024, 2, 10, 9, 30);
    const LocalDateTime leapDay = LocalDateTime::fromCivil(2024, 2, 29);
    const LocalDateTime lastDay = LocalDateTime::fromCivil(2100, 12, 31);
    return {
        {newYear, CalendarEvent::uidFor(newYear, "suitable-trade"), "宜: 開市",
         "宜: 開市 交易 立契 補垣 塞穴 填坑\n忌: 赴任 結婚姻 納釆問名 祭祀\n農曆: 甲辰年 正月初一"},
        {leapDay, CalendarEvent::uidFor(leapDay, "saved"), "Saved date; with, commas",
         "Suitable: trade\\n, not a line break"},
        {lastDay, CalendarEvent::uidFor(lastDay, "unsuitable-marriage"), "忌: 嫁娶",
         k_long_description},
    };
}

TEST(ICalendarFile, ParsesBackIntoTheSameDaysAndTexts) {
    const std::vector<CalendarEvent> events = someEvents();
    const std::vector<ReadEvent> read = readBack(write(events));
    ASSERT_EQ(read.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const LocalDateTime day = events[i].day;
        const LocalDateTime next = day.addDays(1);
        EXPECT_TRUE(read[i].start.is_date);
        EXPECT_EQ(read[i].start.year * 10000 + read[i].start.month * 100 + read[i].start.day,
                  day.year() * 10000 + day.month() * 100 + day.day());
        EXPECT_TRUE(read[i].end.is_date);
        EXPECT_EQ(read[i].end.year * 10000 + read[i].end.month * 100 + read[i].end.day,
                  next.year() * 10000 + next.month() * 100 + next.day());
        EXPECT_EQ(read[i].uid, events[i].uid);
        EXPECT_EQ(read[i].summary, events[i].summary);
        EXPECT_EQ(read[i].description, events[i].description);
    }
}

TEST(ICalendarFile, IsACalendarOfAllDayEventsThatDoNotShowAsBusy) {
    const std::string text = write(someEvents());
    EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Lumora//Almanac//ZH\r\n", 0),
              0u);
    for (const char* line : {"DTSTART;VALUE=DATE:20240210\r\n", "DTEND;VALUE=DATE:20240211\r\n",
                             "DTSTART;VALUE=DATE:21001231\r\n", "DTEND;VALUE=DATE:21010101\r\n",
                             "DTSTAMP:20240210T000000Z\r\n", "TRANSP:TRANSPARENT\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(readBack(write({})).size(), 0u);
}

TEST(ICalendarFile, FoldsLinesLongerThan75OctetsBetweenCharacters) {
    const std::string text = write(someEvents());
    int continuations = 0;
    for (const std::string& line : physicalLines(text)) {
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_TRUE(isUtf8(line)) << line;
        continuations += !line.empty() && line[0] == ' ';
    }
    // The long description alone is over 300 octets.
    EXPECT_GE(continuations, 4);
}

TEST(ICalendarFile, NamesEachEventByItsDayAndKindAlone) {
    const LocalDateTime day = LocalDateTime::fromCivil(1900, 1, 1, 23, 59);
    EXPECT_EQ(CalendarEvent::uidFor(day, "saved"), "19000101-saved@almanac.lumora");
    EXPECT_EQ(CalendarEvent::uidFor(day.date(), "saved"), CalendarEvent::uidFor(day, "saved"));
    EXPECT_NE(CalendarEvent::uidFor(day, "suitable-trade"),
              CalendarEvent::uidFor(day, "unsuitable-trade"));
    // A second export, at another time, names the same events.
    const auto uids = [](const std::string& text) {
        std::vector<std::string> found;
        for (const ReadEvent& e : readBack(text))
            found.push_back(e.uid);
        return found;
    };
    EXPECT_EQ(uids(write(someEvents(), k_stamp)), uids(write(someEvents(), k_stamp + 86400)));
}

} // namespace
