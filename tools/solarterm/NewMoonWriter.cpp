#include "NewMoonWriter.h"

#include "TableWriter.h"

namespace solarterm {

std::string instantFields(const LocalDateTime& t) {
    std::string fields;
    for (int field : {t.year(), t.month(), t.day(), t.hour(), t.minute(), t.second()}) {
        if (!fields.empty())
            fields += '\t';
        fields += std::to_string(field);
    }
    return fields;
}

std::string newMoonText(std::span<const NewMoon> moons) {
    std::string text;
    for (const NewMoon& moon : moons)
        text += instantFields(moon.chinaTime) + '\n';
    return text;
}

std::string newMoonNearMidnightText(std::span<const NewMoon> moons) {
    std::string text;
    for (const NewMoon& moon : moons)
        if (isNearMidnight(moon.chinaTime, newMoonNearMidnightSeconds))
            text += instantFields(moon.chinaTime) + '\n';
    return text;
}

std::string moonPhaseText(std::span<const PhaseInstant> phases) {
    std::string text;
    for (const PhaseInstant& p : phases)
        text += std::to_string(int(p.phase)) + '\t' + instantFields(p.chinaTime) + '\n';
    return text;
}

} // namespace solarterm
