#include "LunarLongitude.h"
#include "LunarTableCheck.h"
#include "NewMoonWriter.h"
#include "SolarLongitude.h"
#include "TableWriter.h"
#include "TermSolver.h"

#include <benchmark/benchmark.h>

namespace {

// The whole committed table: 203 years of 24 terms, solved and written.
void BM_GenerateWholeTable(benchmark::State& state) {
    for (auto _ : state) {
        const auto terms =
            solarterm::solarTerms(solarterm::firstTableYear, solarterm::lastTableYear);
        benchmark::DoNotOptimize(solarterm::tableText(terms));
    }
}
BENCHMARK(BM_GenerateWholeTable)->Unit(benchmark::kMillisecond);

void BM_SolveOneTerm(benchmark::State& state) {
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solarterm::termInstant(2024, index));
        index = (index + 1) % solarterm::termsPerYear;
    }
}
BENCHMARK(BM_SolveOneTerm)->Unit(benchmark::kMicrosecond);

// One apparent longitude: the full VSOP87 series once, its radius series once
// more for the light time, precession and nutation.
void BM_ApparentSolarLongitude(benchmark::State& state) {
    double jd = 2460310.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solarterm::apparentSolarLongitude(jd));
        jd += 0.37;
    }
}
BENCHMARK(BM_ApparentSolarLongitude)->Unit(benchmark::kMicrosecond);

// Every new moon of 1899-2101 with its text, and the lunar table held
// against them.
void BM_GenerateNewMoons(benchmark::State& state) {
    for (auto _ : state) {
        const auto moons = solarterm::newMoons(solarterm::firstTableYear, solarterm::lastTableYear);
        benchmark::DoNotOptimize(solarterm::newMoonText(moons));
        benchmark::DoNotOptimize(solarterm::lunarTableDifferences(moons));
    }
}
BENCHMARK(BM_GenerateNewMoons)->Unit(benchmark::kMillisecond);

// One apparent lunar longitude: the ELP/MPP02 distance series for the light
// time, then the whole series, the frame rotations and nutation.
void BM_ApparentLunarLongitude(benchmark::State& state) {
    double jd = 2460310.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solarterm::apparentLunarLongitude(jd));
        jd += 0.37;
    }
}
BENCHMARK(BM_ApparentLunarLongitude)->Unit(benchmark::kMicrosecond);

} // namespace
