// newmoon: computes the new moons of 1899 to 2101 and holds the engine's
// lunar table against them.
//
//   newmoon                             print the new moons
//   newmoon NEWMOON NEAR DIFFERENCES PHASES
//                                       write the new moons, those near
//                                       midnight, the months where the
//                                       lunar table differs from the sky and
//                                       the four principal phases
//   newmoon --markdown                  print those months as the Markdown
//                                       table of docs/LUNAR_MONTHS.md
//   newmoon --tt                        print the TT Julian date of each, for
//                                       checks against other ephemerides
#include "FileOutput.h"
#include "LunarTableCheck.h"
#include "NewMoonWriter.h"
#include "TableWriter.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {

bool isOption(int argc, char** argv, const char* option) {
    return argc == 2 && std::strcmp(argv[1], option) == 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool julianDates = isOption(argc, argv, "--tt");
    const bool markdown = isOption(argc, argv, "--markdown");
    if (argc != 1 && argc != 5 && !julianDates && !markdown) {
        std::cerr
            << "usage: newmoon [NEWMOON NEAR_MIDNIGHT DIFFERENCES PHASES | --markdown | --tt]\n";
        return 2;
    }
    const auto moons = solarterm::newMoons(solarterm::firstTableYear, solarterm::lastTableYear);
    if (julianDates) {
        for (const auto& moon : moons)
            std::printf("%s\t%.9f\n", moon.chinaTime.toIsoString().c_str(), moon.jdTT);
        return 0;
    }
    if (argc == 1) {
        std::cout << solarterm::newMoonText(moons);
        return std::cout ? 0 : 1;
    }
    const auto differences = solarterm::lunarTableDifferences(moons);
    if (markdown) {
        std::cout << solarterm::differencesMarkdown(differences);
        return std::cout ? 0 : 1;
    }
    const bool ok =
        solarterm::writeFile("newmoon", argv[1], solarterm::newMoonText(moons)) &&
        solarterm::writeFile("newmoon", argv[2], solarterm::newMoonNearMidnightText(moons)) &&
        solarterm::writeFile("newmoon", argv[3], solarterm::differencesText(differences)) &&
        solarterm::writeFile("newmoon", argv[4],
                             solarterm::moonPhaseText(solarterm::moonPhases(
                                 solarterm::firstTableYear, solarterm::lastTableYear)));
    return ok ? 0 : 1;
}
