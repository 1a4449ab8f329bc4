// The saved dates with 1,000 records: rebuilding the list's rows and saving
// the whole file to a folder on disk. Goal: each under 20 ms.
#include "favourites/FavouriteController.h"
#include "favourites/FileManager.h"
#include "platform/FolderFileStore.h"
#include "platform/InMemoryPlatform.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int k_records = 1000;

// A thousand days, one every eleven days from 1990 on.
QList<Favourite> thousandDays() {
    QList<Favourite> list;
    for (int i = 0; i < k_records; ++i)
        list.append(
            Favourite::fromLocalDateTime(LocalDateTime::fromCivil(1990, 1, 1, 9).addDays(11 * i)));
    return list;
}

void BM_RebuildSavedDateRows(benchmark::State& state) {
    InMemoryPlatform platform;
    FavouriteController saved;
    saved.favlist = thousandDays();
    for (auto _ : state) {
        saved.UpdateFavouriteUI();
        benchmark::DoNotOptimize(saved.rows()->count());
    }
}
BENCHMARK(BM_RebuildSavedDateRows)->Unit(benchmark::kMillisecond);

void BM_SaveThousandRecords(benchmark::State& state) {
    QTemporaryDir folder;
    FolderFileStore files(folder.path());
    InMemoryPlatform memory;
    Platform platform = Platform::current();
    platform.dataFiles = &files;
    Platform::install(&platform);
    const QList<Favourite> list = thousandDays();
    for (auto _ : state)
        FileManager::SaveJsonData(list);
    Platform::install(nullptr);
}
BENCHMARK(BM_SaveThousandRecords)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The log lines of every save would be timed too.
    QLoggingCategory::setFilterRules(QStringLiteral("almanac.info=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
