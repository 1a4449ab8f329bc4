#include "DayReport.h"

#include "ChineseCalendarConvert.h"
#include "UncertainDays.h"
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
        out.json->key("hour").value(CCC::getHourword());
        out.json->endObject();
        return;
    }
    out.line("Year pillar", CCC::getYearword());
    out.line("Month pillar", CCC::getMonthword());
    out.line("Day pillar", CCC::getDayword());
    out.line("Hour pillar", CCC::getHourword());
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

// The twenty activity scores, by field name in declaration order.
void scoresGroup(const ReportOutput& out) {
    const auto scores = CCC::scores();
    if (out.json) {
        out.json->key("scores").beginObject();
        for (std::size_t a = 0; a < k_activity_count; ++a)
            out.json->key(fieldOf(Activity(a))).value(scores[a]);
        out.json->endObject();
        return;
    }
    std::string text;
    for (std::size_t a = 0; a < k_activity_count; ++a)
        text.append(a ? ", " : "")
            .append(fieldOf(Activity(a)))
            .append(" ")
            .append(std::to_string(scores[a]));
    out.line("Scores", text);
}

// A list for reading: without its trailing space, "(none)" when empty.
std::string readableList(std::string list) {
    while (!list.empty() && list.back() == ' ')
        list.pop_back();
    return list.empty() ? "(none)" : list;
}

// The suitable and unsuitable lists and the day warning; read as text, the
// warning takes the place of the suitable list, as on the day page.
void activityListsGroup(const ReportOutput& out) {
    const std::string warning = CCC::getdaywarning();
    if (out.json) {
        out.json->key("suitable").value(CCC::getgood());
        out.json->key("unsuitable").value(CCC::getbad());
        out.json->key("warning");
        if (warning.empty())
            out.json->null();
        else
            out.json->value(warning);
        return;
    }
    if (warning.empty())
        out.line("Suitable", readableList(CCC::getgood()));
    else
        out.line("Warning", warning);
    out.line("Unsuitable", readableList(CCC::getbad()));
}

void spiritsGroup(const ReportOutput& out) {
    if (out.json) {
        out.json->key("good_spirits").value(CCC::getGod());
        out.json->key("bad_spirits").value(CCC::getbadGod());
        return;
    }
    out.line("Good spirits", readableList(CCC::getGod()));
    out.line("Bad spirits", readableList(CCC::getbadGod()));
}

// The traditional festival of the day, or null ("(none)" as text).
void festivalGroup(const ReportOutput& out) {
    const std::string_view festival = CCC::getfestival();
    if (out.json) {
        out.json->key("festival");
        if (festival.empty())
            out.json->null();
        else
            out.json->value(festival);
        return;
    }
    out.line("Festival", festival.empty() ? "(none)" : festival);
}

// ---- Day attributes and double hours ------------------------------------------------

// A JSON array of texts, or the texts joined by spaces on one line.
template <std::size_t N>
void textsMember(const ReportOutput& out, std::string_view key, std::string_view label,
                 const std::array<std::string, N>& texts) {
    if (out.json) {
        out.json->key(key).beginArray();
        for (const auto& text : texts)
            out.json->value(text);
        out.json->endArray();
        return;
    }
    std::string joined;
    for (const auto& text : texts)
        joined.append(joined.empty() ? "" : " ").append(text);
    out.line(label, joined);
}

void textMember(const ReportOutput& out, std::string_view key, std::string_view label,
                const std::string& text) {
    if (out.json)
        out.json->key(key).value(text);
    else
        out.line(label, text);
}

void constructMansionGroup(const ReportOutput& out) {
    textMember(out, "construct", "Construct officer", CCC::getconstructgod());
    textMember(out, "mansion", "Lunar mansion", CCC::gettwentyeightstarword());
}

void godsGroup(const ReportOutput& out) {
    const std::string joy = CCC::gethappygod(), wealth = CCC::getmoneygod(),
                      fortune = CCC::getluckygod();
    if (out.json) {
        out.json->key("gods").beginObject();
        out.json->key("joy").value(joy).key("wealth").value(wealth).key("fortune").value(fortune);
        out.json->endObject();
        return;
    }
    out.line("Gods", "joy " + joy + ", wealth " + wealth + ", fortune " + fortune);
}

void foetusGroup(const ReportOutput& out) {
    textsMember(out, "foetus", "Foetus god", CCC::getbabygodword());
}

void animalsGroup(const ReportOutput& out) {
    const std::string year = CCC::getanimalyear(), lunarYear = CCC::getlunaranimalyear(),
                      day = CCC::getanimalday(), clash = CCC::gethitanimalday();
    if (out.json) {
        out.json->key("animals").beginObject();
        out.json->key("year").value(year).key("lunar_year").value(lunarYear);
        out.json->key("day").value(day).key("clash").value(clash);
        out.json->endObject();
        return;
    }
    out.line("Animals",
             "year " + year + ", lunar year " + lunarYear + ", day " + day + ", clash " + clash);
}

void clashGroup(const ReportOutput& out) {
    const auto ages = CCC::gethitanimalyearage();
    textMember(out, "clash_pillar", "Clash pillar", CCC::gethitanimalword());
    if (out.json) {
        out.json->key("clash_ages").beginArray().value(ages[0]).value(ages[1]).endArray();
        return;
    }
    out.line("Clash ages", std::to_string(ages[0]) + ", " + std::to_string(ages[1]));
}

void shaPengzuNayinGroup(const ReportOutput& out) {
    textMember(out, "sha", "Sha", CCC::getsharpdirection());
    textsMember(out, "pengzu", "Peng Zu taboos",
                std::array<std::string, 2>{CCC::getbanjoesky(), CCC::getbanjoeearth()});
    textMember(out, "nayin", "NaYin", CCC::getnaingfiveelement());
}

// The JSON array of the twelve double hours, which follows from the day
// pillar alone: written through the engine once for each of the sixty days
// and copied after that (the hours were a fifth of the export's time).
std::string_view hoursJson(StemBranch day) {
    static std::array<std::string, StemBranch::cycle> made;
    std::string& hours = made[std::size_t(day.cyclePosition())];
    if (hours.empty()) {
        JsonWriter json(hours);
        json.beginArray();
        for (int h = 0; h < 24; h += 2) {
            CCC::calhour(h);
            json.beginObject().key("pillar").value(CCC::getHourword());
            json.key("mark").value(CCC::getTimeResult()).endObject();
        }
        json.endArray();
    }
    return hours;
}

// The double hours 子 to 亥 from the clock hours 0, 2, ... 22, each with its
// mark. Leaves the state's hour pillar at 亥, as the day page does.
void hoursGroup(const ReportOutput& out) {
    if (out.json) {
        out.json->key("hours").rawValue(hoursJson(CCC::day));
        CCC::calhour(22);
        return;
    }
    std::string row;
    for (int h = 0; h < 24; h += 2) {
        // getHourword2's pillar without its line break.
        CCC::calhour(h);
        row.append(row.empty() ? "" : " ").append(CCC::getHourword()).append(CCC::getTimeResult());
    }
    out.line("Double hours", row);
}

std::string readableInstant(LocalDateTime t) {
    std::string iso = t.toIsoString();
    iso[10] = ' ';
    return iso;
}

std::string isoDate(LocalDateTime t) {
    return t.toIsoString().substr(0, 10);
}

// What the sky leaves open about the day (UncertainDays): null on a plain
// day; else the near-midnight solar term, the new moon that may move the
// lunar date, or both. As text, a line only on such a day.
void uncertainGroup(const ReportOutput& out) {
    const auto uncertain = UncertainDays::of(CCC::currentdate);
    if (out.json) {
        out.json->key("uncertain");
        if (!uncertain) {
            out.json->null();
            return;
        }
        out.json->beginObject();
        if (const auto& term = uncertain->term) {
            out.json->key("solar_term").beginObject();
            out.json->key("name").value(CCC::solarterm[std::size_t(term->index)]);
            out.json->key("at").value(term->at.toIsoString());
            out.json->key("seconds_from_midnight").value(term->secondsFromMidnight);
            out.json->endObject();
        }
        if (const auto& moon = uncertain->newMoon) {
            out.json->key("new_moon").beginObject();
            out.json->key("at").value(moon->at.toIsoString());
            out.json->key("seconds_from_midnight").value(moon->secondsFromMidnight);
            out.json->key("table_first_day").value(isoDate(moon->tableFirstDay));
            out.json->key("astronomical_first_day");
            if (moon->skyFirstDay) {
                out.json->value(isoDate(*moon->skyFirstDay));
                out.json->key("astronomical_lunar").beginObject();
                out.json->key("month").value(moon->skyMonth).key("day").value(moon->skyDay);
                out.json->key("month_word").value(moon->skyMonthWord());
                out.json->key("day_word").value(moon->skyDayWord());
                out.json->endObject();
            } else {
                out.json->null().key("astronomical_lunar").null();
            }
            out.json->endObject();
        }
        out.json->endObject();
        return;
    }
    if (!uncertain)
        return;
    if (const auto& term = uncertain->term)
        out.line("Uncertain", std::string(CCC::solarterm[std::size_t(term->index)]) + " at " +
                                  readableInstant(term->at) + ", " +
                                  std::to_string(term->secondsFromMidnight) + " s from midnight");
    if (const auto& moon = uncertain->newMoon) {
        std::string text = "new moon at " + readableInstant(moon->at) + ", " +
                           std::to_string(moon->secondsFromMidnight) + " s from midnight";
        if (moon->skyFirstDay)
            text += "; the table begins the month on " + isoDate(moon->tableFirstDay) +
                    ", the sky on " + isoDate(*moon->skyFirstDay) + " (this day " +
                    moon->skyMonthWord() + moon->skyDayWord() + ")";
        out.line("Uncertain", text);
    }
}

// ---- Date-picking facts ----------------------------------------------------------------

// {name, ecliptic} of one of the twelve gods.
void godJson(JsonWriter& json, const twelvegods::God& god) {
    json.beginObject().key("name").value(god.name);
    json.key("ecliptic").value(twelvegods::ecliptic(god)).endObject();
}

// The hours' gods follow from the day branch alone, so each array is
// written once for each branch and copied after that.
std::string_view hourGodsJson(StemBranch day) {
    static std::array<std::string, StemBranch::branches> made;
    std::string& hours = made[std::size_t(day.branch)];
    if (hours.empty()) {
        JsonWriter json(hours);
        json.beginArray();
        for (int b = 0; b < StemBranch::branches; ++b)
            godJson(json, CCC::gethourgod12(b));
        json.endArray();
    }
    return hours;
}

void twelveGodsGroup(const ReportOutput& out) {
    const twelvegods::God& god = CCC::getdaygod12();
    if (out.json) {
        out.json->key("gods12").beginObject().key("day");
        godJson(*out.json, god);
        out.json->key("hours").rawValue(hourGodsJson(CCC::day));
        out.json->endObject();
        return;
    }
    std::string hours;
    for (int b = 0; b < StemBranch::branches; ++b)
        hours.append(b ? " " : "")
            .append(CCC::earth[std::size_t(b)])
            .append(CCC::gethourgod12(b).name);
    out.line("Twelve gods", std::string(god.name) + " (" + std::string(twelvegods::ecliptic(god)) +
                                "), hours " + hours);
}

void nineStarGroup(const ReportOutput& out) {
    const std::string_view year = CCC::getninestaryear(), month = CCC::getninestarmonth(),
                           day = CCC::getninestarday();
    if (out.json) {
        out.json->key("nine_star").beginObject();
        out.json->key("year").value(year).key("month").value(month).key("day");
        // The day's star needs the solstices around it, which a partial table may lack.
        if (day.empty())
            out.json->null();
        else
            out.json->value(day);
        out.json->endObject();
        return;
    }
    out.line("Nine stars", "year " + std::string(year) + ", month " + std::string(month) +
                               ", day " +
                               (day.empty() ? std::string("(unknown)") : std::string(day)));
}

// 三伏, 數九 or 入梅 with the day's number in it, or null ("(none)").
void seasonPeriodGroup(const ReportOutput& out) {
    const auto period = CCC::getseasonperiod();
    if (out.json) {
        out.json->key("season_period");
        if (period)
            out.json->beginObject()
                .key("name")
                .value(period->name)
                .key("day")
                .value(period->day)
                .endObject();
        else
            out.json->null();
        return;
    }
    out.line("Season period",
             period ? std::string(period->name) + " day " + std::to_string(period->day)
                    : std::string("(none)"));
}

// The day's pentad; null ("(none)") when the pentads' table cannot be read.
void pentadGroup(const ReportOutput& out) {
    const std::string_view pentad = CCC::getpentad();
    if (out.json) {
        out.json->key("pentad");
        if (pentad.empty())
            out.json->null();
        else
            out.json->value(pentad);
        return;
    }
    out.line("Pentad", pentad.empty() ? "(none)" : pentad);
}

// The moon's phase of the day and the next principal phase; null ("(none)")
// when the phases' table cannot be read or does not reach the day.
void moonPhaseGroup(const ReportOutput& out) {
    const auto phase = CCC::getmoonphase();
    if (out.json) {
        out.json->key("moon_phase");
        if (phase)
            out.json->beginObject()
                .key("name")
                .value(phase->name)
                .key("next")
                .beginObject()
                .key("name")
                .value(phase->nextName)
                .key("at")
                .value(phase->nextAt.toIsoString())
                .endObject()
                .endObject();
        else
            out.json->null();
        return;
    }
    out.line("Moon phase", phase ? std::string(phase->name) + ", next " +
                                       std::string(phase->nextName) + " " + phase->nextAt.toString()
                                 : std::string("(none)"));
}

void xunkongTaisuiGroup(const ReportOutput& out) {
    textMember(out, "xunkong", "Xunkong", CCC::getxunkong());
    textMember(out, "taisui_direction", "Tai Sui", std::string(CCC::gettaisuidirection()));
}

// The groups in report order. New groups go at the end.
constexpr void (*k_groups[])(const ReportOutput&) = {
    dateGroup,
    weekdayGroup,
    lunarGroup,
    pillarsGroup,
    solarTermsGroup,
    westernSignGroup,
    // The double hours move the hour pillar, which nothing after them reads.
    constructMansionGroup,
    godsGroup,
    foetusGroup,
    animalsGroup,
    clashGroup,
    shaPengzuNayinGroup,
    hoursGroup,
    scoresGroup,
    activityListsGroup,
    spiritsGroup,
    festivalGroup,
    uncertainGroup,
    twelveGodsGroup,
    nineStarGroup,
    seasonPeriodGroup,
    pentadGroup,
    moonPhaseGroup,
    xunkongTaisuiGroup,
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
