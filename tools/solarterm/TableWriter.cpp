#include "TableWriter.h"

namespace solarterm {

std::string termLine(const SolarTerm& term) {
    const LocalDateTime& t = term.chinaTime;
    std::string line;
    for (int field :
         {term.index, term.year, t.month(), t.day(), t.hour(), t.minute(), t.second()}) {
        if (!line.empty())
            line += '\t';
        line += std::to_string(field);
    }
    return line + '\n';
}

std::string tableText(std::span<const SolarTerm> terms) {
    std::string text;
    for (const SolarTerm& term : terms)
        text += termLine(term);
    return text;
}

bool isNearMidnight(const LocalDateTime& time, std::int64_t marginSeconds) noexcept {
    const std::int64_t margin = marginSeconds * LocalDateTime::ticksPerSecond;
    const std::int64_t sinceMidnight = time.timeOfDay();
    return sinceMidnight <= margin || LocalDateTime::ticksPerDay - sinceMidnight <= margin;
}

std::string nearMidnightText(std::span<const SolarTerm> terms) {
    std::string text;
    for (const SolarTerm& term : terms)
        if (isNearMidnight(term.chinaTime))
            text += termLine(term);
    return text;
}

} // namespace solarterm
