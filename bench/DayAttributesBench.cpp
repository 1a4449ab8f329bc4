// The day attributes and double hours: their cost per day on the engine. The
// whole 1900-2100 range through `almanac-cli days --json`, every key of the
// report included, is BM_CliDaysFullRange of core_bench.
#include "adapter/ChineseCalendarConvert.h"

#include <benchmark/benchmark.h>

namespace {

using CCC = ChineseCalendarConvert;

// All argument-free day facts and the twelve double hours of one day.
void dayFactsAndHours(benchmark::State& state) {
    CCC::setDate(LocalDateTime::fromCivil(2024, 2, 10));
    int k = 0;
    for (auto _ : state) {
        // Walk the cycle without setDate, so only these rules are timed.
        CCC::day = StemBranch::fromCyclePosition(k);
        CCC::month = StemBranch::fromCyclePosition(k * 7);
        k = (k + 1) % StemBranch::cycle;
        benchmark::DoNotOptimize(CCC::getconstructgod());
        benchmark::DoNotOptimize(CCC::gettwentyeightstarword());
        benchmark::DoNotOptimize(CCC::gethappygod());
        benchmark::DoNotOptimize(CCC::getmoneygod());
        benchmark::DoNotOptimize(CCC::getluckygod());
        benchmark::DoNotOptimize(CCC::getbabygodword());
        benchmark::DoNotOptimize(CCC::getanimalyear());
        benchmark::DoNotOptimize(CCC::getlunaranimalyear());
        benchmark::DoNotOptimize(CCC::getanimalday());
        benchmark::DoNotOptimize(CCC::gethitanimalday());
        benchmark::DoNotOptimize(CCC::gethitanimalword());
        benchmark::DoNotOptimize(CCC::gethitanimalyearage());
        benchmark::DoNotOptimize(CCC::getsharpdirection());
        benchmark::DoNotOptimize(CCC::getbanjoesky());
        benchmark::DoNotOptimize(CCC::getbanjoeearth());
        benchmark::DoNotOptimize(CCC::getnaingfiveelement());
        for (int h = 0; h < 24; h += 2) {
            benchmark::DoNotOptimize(CCC::getHourword2(h));
            benchmark::DoNotOptimize(CCC::getTimeResult());
        }
    }
}
BENCHMARK(dayFactsAndHours);

} // namespace

BENCHMARK_MAIN();
