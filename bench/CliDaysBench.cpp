#include "AlmanacCli.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// almanac-cli days 1900-01-01 2100-12-31 --json: 73,414 lines, written to
// /dev/null.
void BM_CliDaysFullRange(benchmark::State& state) {
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        const int status =
            AlmanacCli::run({"days", "1900-01-01", "2100-12-31", "--json"}, sink, stderr);
        if (status != AlmanacCli::exitOk)
            state.SkipWithError("almanac-cli failed");
    }
    std::fclose(sink);
    state.SetItemsProcessed(state.iterations() * 73414);
}
BENCHMARK(BM_CliDaysFullRange)->Unit(benchmark::kMillisecond);

} // namespace
