// The auspice rules at the sizes the app and almanac-cli meet them: one
// year's search, and every key of the day report over the whole domain.

#include "DayReport.h"
#include "Tables.h"
#include "adapter/ChineseCalendarConvert.h"
#include "queries/AuspiciousDaySearch.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using CCC = ChineseCalendarConvert;

// The search of one whole year (366 days) for one activity.
void BM_YearSearch(benchmark::State& state) {
    const almanac::AuspiciousDaySearch::Query query{.year = 2024,
                                                    .activity = almanac::Activity(state.range(0)),
                                                    .suitable = state.range(1) != 0};
    std::size_t found = 0;
    for (auto _ : state) {
        const auto days = almanac::AuspiciousDaySearch::run(query);
        found = days.size();
        benchmark::DoNotOptimize(days.data());
    }
    state.counters["days_found"] = double(found);
}
BENCHMARK(BM_YearSearch)
    ->ArgNames({"activity", "suitable"})
    ->Args({int(almanac::Activity::trade), 1})
    ->Args({int(almanac::Activity::marriage), 1})
    ->Args({int(almanac::Activity::marriage), 0})
    ->Unit(benchmark::kMicrosecond);

// One day's auspice keys after setDate: twenty scores, both lists, the
// warning and both spirit lines.
void BM_AuspiceKeysOfOneDay(benchmark::State& state) {
    auto t = LocalDateTime::fromCivil(2024, 1, 1);
    for (auto _ : state) {
        CCC::setDate(t);
        int sum = 0;
        for (std::size_t a = 0; a < almanac::k_activity_count; ++a)
            sum += CCC::score(almanac::Activity(a));
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(CCC::getgood());
        benchmark::DoNotOptimize(CCC::getbad());
        benchmark::DoNotOptimize(CCC::getdaywarning());
        benchmark::DoNotOptimize(CCC::getGod());
        benchmark::DoNotOptimize(CCC::getbadGod());
        t = t.year() == 2024 ? t.addDays(1) : LocalDateTime::fromCivil(2024, 1, 1);
    }
}
BENCHMARK(BM_AuspiceKeysOfOneDay)->Unit(benchmark::kMicrosecond);

// `almanac-cli days 1900-01-01 2100-12-31 --json` without the process and
// the writes: every key of the report for all 73,414 days.
void BM_WholeRangeEveryKey(benchmark::State& state) {
    const auto first = LocalDateTime::fromCivil(1900, 1, 1);
    const auto last = LocalDateTime::fromCivil(2100, 12, 31);
    std::string out;
    out.reserve(1 << 21);
    std::size_t bytes = 0;
    const auto tables = almanac::Tables::shared();
    for (auto _ : state) {
        bytes = 0;
        for (auto t = first; t <= last; t = t.addDays(1)) {
            DayReport::appendJson(out, almanac::day(t, *tables));
            out += '\n';
            if (out.size() >= (1 << 20)) {
                bytes += out.size();
                out.clear();
            }
        }
        bytes += out.size();
        out.clear();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_WholeRangeEveryKey)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
