// The day page's refresh, the month calendar's redraw and the app's start to
// its first frame of the main scene, offscreen. Goals: a refresh under 2 ms,
// a month's redraw under 1 ms, the start under 0.5 s.
#include "calendar/DatePicker.h"
#include "core/CalendarDomain.h"
#include "daypage/ChineseCalendarController.h"
#include "platform/Clock.h"
#include "platform/InMemoryPlatform.h"
#include "platform/QtResourceReader.h"
#include "services/RecordingServices.h"
#include "shell/Instances.h"
#include "shell/SceneEngine.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(AlmanacPlugin)

namespace {

// One refresh per iteration, a different day each time across the domain.
void BM_UpdateUIdisplay(benchmark::State& state) {
    ChineseCalendarController page;
    LocalDateTime day = LocalDateTime::fromCivil(1900, 1, 1, 10);
    for (auto _ : state) {
        ChineseCalendarController::currentdate = day;
        page.UpdateUIdisplay();
        benchmark::DoNotOptimize(page.day().dayNumber);
        day = day.addDays(97);
        if (day > almanac::CalendarDomain::lastDay)
            day = day.addDays(-73000);
    }
}
BENCHMARK(BM_UpdateUIdisplay)->Unit(benchmark::kMicrosecond);

// Saved dates as the saved-dates list answers for them: every record's local
// day compared, the newest first.
class SavedDates final : public SavedDateLookup {
public:
    bool Checkfavourite(LocalDateTime day) const override {
        for (auto it = days.rbegin(); it != days.rend(); ++it)
            if (it->date() == day.date())
                return true;
        return false;
    }
    std::vector<LocalDateTime> days;
};

// One full redraw of the month calendar (header and 42 cells, each with its
// lunar label and a scan of 1,000 saved dates) per iteration, a different
// month each time across the domain.
void BM_MonthRedraw(benchmark::State& state) {
    SavedDates saved;
    for (int i = 0; i < 1000; ++i)
        saved.days.push_back(LocalDateTime::fromCivil(1990, 1, 1, 9, 30).addDays(i * 13));
    DatePicker picker;
    picker.setLowerBound(QDate(1900, 1, 1));
    picker.setUpperBound(QDate(2100, 12, 31));
    picker.setSavedDates(&saved);
    int step = 0;
    for (auto _ : state) {
        picker.showChoice(step * 37 % 201, step % 12);
        benchmark::DoNotOptimize(picker.cellModel().cellAt(41).lunarLabel);
        ++step;
    }
}
BENCHMARK(BM_MonthRedraw)->Unit(benchmark::kMicrosecond);

// From making the run's objects and the QML engine to the first frame drawn
// with the main scene in place.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        {
            std::unique_ptr<QQmlApplicationEngine> engine = SceneEngine::make();
            QEventLoop loop;
            bool sceneReady = false;
            const auto ready = QObject::connect(&Instances::get(), &Instances::mainSceneReady,
                                                [&] { sceneReady = true; });
            if (!SceneEngine::open(*engine, [] { Instances::get().makeAll(); })) {
                state.SkipWithError("the loading scene did not load");
                return;
            }
            auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
            if (!window) {
                state.SkipWithError("the loading scene did not load");
                return;
            }
            QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
                if (sceneReady)
                    loop.quit();
            });
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
            state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
            QObject::disconnect(ready);
            if (!sceneReady)
                state.SkipWithError("no frame of the main scene within 10 s");
        }
        // The long-lived objects outlive their scene; start the next run afresh.
        Instances::destroyAll();
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QSettings().clear();
    QtResourceReader::install();
    Clock::pin(LocalDateTime::fromCivil(2024, 2, 10, 10));
    InMemoryPlatform platform;
    RecordingServices services;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
