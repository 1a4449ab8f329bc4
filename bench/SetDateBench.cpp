#include "Day.h"
#include "Tables.h"
#include "adapter/ChineseCalendarConvert.h"

#include <benchmark/benchmark.h>

namespace {

// One setDate per iteration, walking the whole domain day by day at noon, so
// that the lunar search and the term scan see every kind of date.
void BM_SetDate(benchmark::State& state) {
    const auto first = LocalDateTime::fromCivil(1900, 1, 1, 12);
    const auto last = LocalDateTime::fromCivil(2100, 12, 31, 12);
    ChineseCalendarConvert::setDate(first);
    auto t = first;
    for (auto _ : state) {
        ChineseCalendarConvert::setDate(t);
        benchmark::DoNotOptimize(ChineseCalendarConvert::lunar_day);
        t = t < last ? t.addDays(1) : first;
    }
}
BENCHMARK(BM_SetDate);

} // namespace

namespace {

// One almanac::day() per iteration over the whole domain: everything a
// screen or the export shows of a day, reckoned once.
void BM_Day(benchmark::State& state) {
    const auto first = LocalDateTime::fromCivil(1900, 1, 1, 12);
    const auto last = LocalDateTime::fromCivil(2100, 12, 31, 12);
    const auto tables = almanac::Tables::shared();
    auto t = first;
    for (auto _ : state) {
        const almanac::Day d = almanac::day(t, *tables);
        benchmark::DoNotOptimize(d.scores);
        t = t < last ? t.addDays(1) : first;
    }
}
BENCHMARK(BM_Day);

} // namespace
