#include "DayReport.h"

#include "ChineseCalendarConvert.h"
#include "WesternCalendarConvert.h"

#include <array>
#include <string_view>

namespace {

using CCC = ChineseCalendarConvert;

// Where a group writes: JSON members into `json`, or readable lines into
// `text`; exactly one of the two is set.
struct ReportOutput {
    JsonWriter* json;
    std::string* text;

    void line(std::string_view label, std::string_view value) const {
        text->append(label).append(": ").append(value) += '\n';
    }
};

constexpr std::array<std::string_view, 7> k_weekday_names = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// The app's abbreviated day names.
constexpr std::array<std::string_view, 7> k_weekday_marks = {"日", "一", "二", "三",
                                                             "四", "五", "六"};

// The hour pillar as setDate left it, in the two characters of the other
// pillar words.
std::string hourWord() {
    return std::string(CCC::sky[std::size_t(CCC::hour.stem)]) +
           std::string(CCC::earth[std::size_t(CCC::hour.branch)]);
}

void dateGroup(const ReportOutput& out) {
    std::string iso = CCC::currentdate.toIsoString();
    if (out.json) {
        out.json->key("date").value(iso);
        return;
    }
    iso[10] = ' ';
    out.line("Date", iso);
}

void weekdayGroup(const ReportOutput& out) {
    const int w = CCC::currentdate.dayOfWeek();
    if (out.json) {
        out.json->key("weekday").value(w);
        return;
    }
    out.line("Weekday", std::string(k_weekday_names[std::size_t(w)]) + " (" +
                            std::string(k_weekday_marks[std::size_t(w)]) + ")");
}

void lunarGroup(const ReportOutput& out) {
    if (out.json) {
        out.json->key("lunar").beginObject();
        out.json->key("month").value(CCC::getLunar_month());
        out.json->key("day").value(CCC::getLunar_day());
        out.json->key("days_in_month").value(CCC::getLunar_month_num_of_day());
        out.json->key("month_word").value(CCC::getLunarMonthword());
        out.json->key("day_word").value(CCC::getLunarDayword());
        out.json->endObject();
        return;
    }
    out.line("Lunar date", CCC::getLunarMonthword() + CCC::getLunarDayword() + " (" +
                               std::to_string(CCC::getLunar_month_num_of_day()) + "-day month)");
}

void pillarsGroup(const ReportOutput& out) {
    if (out.json) {
        out.json->key("pillars").beginObject();
        out.json->key("year").value(CCC::getYearword());
        out.json->key("month").value(CCC::getMonthword());
        out.json->key("day").value(CCC::getDayword());
        out.json->key("hour").value(hourWord());
        out.json->endObject();
        return;
    }
    out.line("Year pillar", CCC::getYearword());
    out.line("Month pillar", CCC::getMonthword());
    out.line("Day pillar", CCC::getDayword());
    out.line("Hour pillar", hourWord());
}

void solarTermsGroup(const ReportOutput& out) {
    struct Term {
        const char* key;
        const char* label;
        std::string name;
        LocalDateTime at;
    };
    const Term terms[] = {
        {"last", "Last solar term", CCC::getlastsolardaystring(), CCC::getlastsolarday()},
        {"next", "Next solar term", CCC::getnextsolardaystring(), CCC::getnextsolarday()},
    };
    // A term the table lacks has the zero date.
    const LocalDateTime missing;
    if (out.json) {
        out.json->key("solar_terms").beginObject();
        for (const Term& term : terms) {
            out.json->key(term.key).beginObject().key("name").value(term.name).key("at");
            if (term.at == missing)
                out.json->null();
            else
                out.json->value(term.at.toIsoString());
            out.json->endObject();
        }
        out.json->endObject();
        return;
    }
    for (const Term& term : terms)
        out.line(term.label, term.at == missing ? term.name : term.name + " " + term.at.toString());
}

void westernSignGroup(const ReportOutput& out) {
    const std::string sign = WesternCalendarConvert::getConstellationWord();
    if (out.json) {
        out.json->key("western_sign").value(sign);
        return;
    }
    out.line("Western sign", sign);
}

// The groups in report order. New groups go at the end.
constexpr void (*k_groups[])(const ReportOutput&) = {
    dateGroup, weekdayGroup, lunarGroup, pillarsGroup, solarTermsGroup, westernSignGroup,
};

void setEngines(LocalDateTime t) {
    CCC::setDate(t);
    WesternCalendarConvert::setDate(t);
}

} // namespace

void DayReport::appendJson(std::string& out, LocalDateTime t) {
    setEngines(t);
    JsonWriter json(out);
    json.beginObject();
    const ReportOutput output{&json, nullptr};
    for (const auto group : k_groups)
        group(output);
    json.endObject();
}

void DayReport::appendText(std::string& out, LocalDateTime t) {
    setEngines(t);
    const ReportOutput output{nullptr, &out};
    for (const auto group : k_groups)
        group(output);
}
