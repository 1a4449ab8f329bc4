#include "additions/SeasonPeriods.h"

#include "core/DayPillar.h"

#include <cstdint>

namespace {

constexpr int k_grain_in_ear = 10; // 芒種
constexpr int k_summer_solstice = 11;
constexpr int k_lesser_heat = 12;   // 小暑
constexpr int k_autumn_begins = 14; // 立秋
constexpr int k_winter_solstice = 23;
constexpr int k_geng = 6, k_bing = 2, k_wei = 7;

// The first day from `day` on whose stem is `stem`.
std::int64_t firstStemDay(std::int64_t day, int stem) {
    return day + detail::floorMod(stem - almanac::dayPillarOfSerialDay(day).stem, 10);
}

std::int64_t firstBranchDay(std::int64_t day, int branch) {
    return day + detail::floorMod(branch - almanac::dayPillarOfSerialDay(day).branch, 12);
}

std::optional<std::int64_t> termDay(const almanac::SolarTermIndex& terms, int year, int term) {
    const LocalDateTime* t = terms.find(year, term);
    return t ? std::optional(t->serialDay()) : std::nullopt;
}

std::optional<almanac::seasonperiods::Period> nines(std::int64_t day, int year,
                                                    const almanac::SolarTermIndex& terms) {
    for (const int y : {year - 1, year})
        if (const auto solstice = termDay(terms, y, k_winter_solstice)) {
            const std::int64_t n = day - *solstice;
            if (n >= 0 && n < 81)
                return almanac::seasonperiods::Period{
                    almanac::seasonperiods::k_nines[std::size_t(n / 9)], int(n % 9) + 1};
        }
    return std::nullopt;
}

std::optional<almanac::seasonperiods::Period> dogDays(std::int64_t day, int year,
                                                      const almanac::SolarTermIndex& terms) {
    const auto solstice = termDay(terms, year, k_summer_solstice);
    const auto autumn = termDay(terms, year, k_autumn_begins);
    if (!solstice || !autumn)
        return std::nullopt;
    const std::int64_t first = firstStemDay(*solstice, k_geng) + 20;
    const std::int64_t starts[] = {first, first + 10, firstStemDay(*autumn, k_geng),
                                   firstStemDay(*autumn, k_geng) + 10};
    for (std::size_t i = 0; i < 3; ++i)
        if (day >= starts[i] && day < starts[i + 1])
            return almanac::seasonperiods::Period{almanac::seasonperiods::k_dog_days[i],
                                                  int(day - starts[i]) + 1};
    return std::nullopt;
}

std::optional<almanac::seasonperiods::Period> plumRains(std::int64_t day, int year,
                                                        const almanac::SolarTermIndex& terms) {
    const auto grain = termDay(terms, year, k_grain_in_ear);
    const auto heat = termDay(terms, year, k_lesser_heat);
    if (!grain || !heat)
        return std::nullopt;
    const std::int64_t in = firstStemDay(*grain, k_bing), out = firstBranchDay(*heat, k_wei);
    if (day >= in && day < out)
        return almanac::seasonperiods::Period{almanac::seasonperiods::k_plum_rains,
                                              int(day - in) + 1};
    return std::nullopt;
}

} // namespace

std::optional<almanac::seasonperiods::Period>
almanac::seasonperiods::periodOn(LocalDateTime date,
                                 const almanac::SolarTermIndex& terms) noexcept {
    const std::int64_t day = date.serialDay();
    const int year = date.year();
    if (auto p = nines(day, year, terms))
        return p;
    if (auto p = dogDays(day, year, terms))
        return p;
    return plumRains(day, year, terms);
}
