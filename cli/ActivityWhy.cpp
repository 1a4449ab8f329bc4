#include "ActivityWhy.h"

#include "DateArgument.h"
#include "Day.h"
#include "DaySearch.h"
#include "JsonWriter.h"
#include "queries/ScoreExplanation.h"

namespace {

std::string signedNumber(int n) {
    std::string text = std::to_string(n);
    if (n > 0)
        text.insert(text.begin(), '+');
    return text;
}

} // namespace

std::variant<ActivityWhy, std::string> ActivityWhy::parse(std::string_view dateText,
                                                          std::string_view activityText) {
    ActivityWhy why;
    auto date = DateArgument::parse(dateText);
    if (auto* error = std::get_if<std::string>(&date))
        return *error;
    why.date = std::get<LocalDateTime>(date);
    const auto activity = DaySearch::activityNamed(activityText);
    if (!activity)
        return DaySearch::unknownActivity(activityText);
    why.activity = *activity;
    return why;
}

std::string ActivityWhy::report(bool json, const almanac::Tables& tables) const {
    const almanac::ScoreExplanation why =
        almanac::ScoreExplanation::of(almanac::day(date, tables), activity, tables);
    const std::string_view entry = almanac::k_search_entries[std::size_t(activity)];
    std::string out;
    if (json) {
        JsonWriter w(out);
        w.beginObject().key("date").value(date.toIsoString()).key("activity").value(entry);
        w.key("score").value(why.score).key("terms").beginArray();
        for (const almanac::ScoreTerm& t : why.terms)
            w.beginObject().key("name").value(t.name).key("weight").value(t.weight).endObject();
        w.endArray().key("warnings").beginArray();
        for (const std::string_view warning : why.warnings)
            w.value(warning);
        w.endArray().key("verdict").value(almanac::verdictName(why.verdict)).endObject();
        out += '\n';
        return out;
    }
    std::string iso = date.toIsoString();
    iso[10] = ' ';
    std::string terms;
    for (const almanac::ScoreTerm& t : why.terms)
        terms.append(terms.empty() ? "" : ", ").append(t.name + ' ' + signedNumber(t.weight));
    std::string warnings;
    for (const std::string_view warning : why.warnings)
        warnings.append(warnings.empty() ? "" : ", ").append(warning);
    out.append("Date: ").append(iso) += '\n';
    out.append("Activity: ").append(entry) += '\n';
    out.append("Score: ")
        .append(terms.empty() ? "no term" : terms)
        .append(" = ")
        .append(std::to_string(why.score)) += '\n';
    out.append("Warnings: ").append(warnings.empty() ? "(none)" : warnings) += '\n';
    out.append("Verdict: ").append(almanac::verdictName(why.verdict)) += '\n';
    out += "Rule: 2 or more is suitable, -2 or less unsuitable; a day warning keeps an "
           "activity out of the suitable list\n";
    return out;
}
