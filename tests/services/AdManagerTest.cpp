#include "services/AdManager.h"
#include "LogLines.h"
#include "OnWorker.h"
#include "platform/OneInstance.h"
#include "platform/Platform.h"
#include "services/RecordingServices.h"

#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Quorvane::AdManager;

namespace {

// Writes its requests into the services' call log.
class SequenceFrameRate final : public FrameRate {
public:
    explicit SequenceFrameRate(CallLog& log)
        : log_(log) {}
    void request(int framesPerSecond) override {
        log_.add(u"frameRate.request(%1)"_s.arg(framesPerSecond));
    }

private:
    CallLog& log_;
};

const QStringList startCalls = {
    u"frameRate.request(60)"_s,      u"mediation.setInitialisedHandler"_s,
    u"mediation.setConsent(true)"_s, u"mediation.setDoNotSell(false)"_s,
    u"mediation.initialise"_s,
};
const QStringList initialisedCalls = {
    u"info: Mediation client initialised"_s,
    u"attribution.connect"_s,
    u"dependencies.check"_s,
};
const QStringList availableCalls = {
    u"crashReporter.setReportUncaughtExceptionsAsFatal(true)"_s,
    u"analytics.setCollectionEnabled(true)"_s,
    u"info: Fetching data..."_s,
    u"remoteSettings.fetch"_s,
    u"push.setTokenHandler"_s,
    u"push.setMessageHandler"_s,
};

} // namespace

// AdManager's start-up with recording services: the order of its calls and
// log lines, the dependency check's two outcomes, the fetch's three, the
// resume and the one-instance rule.
class AdManagerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingServices> services;
    std::unique_ptr<SequenceFrameRate> frameRate;
    Platform platform;
    std::unique_ptr<LogLines> log;
    std::unique_ptr<AdManager> manager;

    // Made as the app's shell makes it: the one-instance rule, then the
    // start of the one that holds the field.
    AdManager* make() {
        auto* made = new AdManager;
        if (OneInstance::claim(AdManager::adman, made))
            made->start();
        return made;
    }
    // Runs the start-up up to the end of the dependency check, which
    // finishes on a worker thread as the real one does.
    void startUpTo(const DependencyStatus& status) {
        services->mediation.initialised();
        onWorker([&] { services->dependencies.finish(status); });
    }
    QStringList calls() const { return services->calls.calls(); }

private slots:
    void init() {
        services = std::make_unique<RecordingServices>();
        frameRate = std::make_unique<SequenceFrameRate>(services->calls);
        platform.frameRate = frameRate.get();
        Platform::install(&platform);
        log = std::make_unique<LogLines>();
        log->mirror = &services->calls;
        manager.reset(make());
    }
    void cleanup() {
        manager.reset();
        log.reset();
        Platform::install(nullptr);
        services.reset();
    }

    void startsInTheOrderOfItsSteps() {
        QCOMPARE(AdManager::adman, manager.get());
        // Nothing more until the mediation client reports.
        QCOMPARE(calls(), startCalls);
        startUpTo({true, {}});
        services->remoteSettings.completeFetch(
            {true, FetchStatus::Success, QDateTime(QDate(2024, 2, 4), QTime(16, 27))});
        services->remoteSettings.completeActivation();
        const QStringList end = {u"remoteSettings.activate"_s,
                                 u"info: Remote data loaded and ready for use. Last fetch time "
                                 u"2/4/2024 4:27:00 PM."_s};
        QCOMPARE(calls(), startCalls + initialisedCalls + availableCalls + end);
        QCOMPARE(services->attribution.keys.size(), 1);
        QVERIFY(QRegularExpression(u"^[A-Z0-9]{32}$"_s)
                    .match(services->attribution.keys.constFirst())
                    .hasMatch());
    }

    void aFailedDependencyCheckStartsNoAnalyticsService() {
        startUpTo({false, u"cannot create the folder /nowhere"_s});
        const QStringList error = {u"error: Could not resolve all analytics dependencies: "
                                   u"Unavailable (cannot create the folder /nowhere)"_s};
        QCOMPARE(calls(), startCalls + initialisedCalls + error);
        QVERIFY(!services->analytics.collecting);
    }

    void fetchCompletes_data() {
        QTest::addColumn<bool>("completed");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("not finished") << false << int(FetchStatus::Pending)
                                      << QStringList{u"error: Retrieval hasn't finished."_s};
        QTest::newRow("failure") << true << int(FetchStatus::Failure)
                                 << QStringList{u"error: FetchComplete was unsuccessful\n"
                                                u"LastFetchStatus: Failure"_s};
        QTest::newRow("success at midnight")
            << true << int(FetchStatus::Success)
            << QStringList{u"remoteSettings.activate"_s,
                           u"info: Remote data loaded and ready for use. Last fetch time "
                           u"12/31/2099 12:00:05 AM."_s};
    }
    void fetchCompletes() {
        QFETCH(bool, completed);
        QFETCH(int, status);
        QFETCH(QStringList, after);
        startUpTo({true, {}});
        services->calls.clear();
        services->remoteSettings.completeFetch(
            {completed, FetchStatus(status), QDateTime(QDate(2099, 12, 31), QTime(0, 0, 5))});
        services->remoteSettings.completeActivation();
        QCOMPARE(calls(), after);
    }

    void resumeConnectsTheAttributionServiceAgain() {
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        QVERIFY(app);
        const auto connects = [&] {
            return services->attribution.keys.size();
        };
        // Before the first connect there is nothing to connect again.
        emit app->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(connects(), 0);
        startUpTo({true, {}});
        QCOMPARE(connects(), 1);
        emit app->applicationStateChanged(Qt::ApplicationSuspended);
        QCOMPARE(connects(), 1);
        emit app->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(connects(), 2);
        emit app->applicationStateChanged(Qt::ApplicationInactive);
        emit app->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(connects(), 3);
        QCOMPARE(services->attribution.keys[2], services->attribution.keys[0]);
    }

    void pushMessagesLogTheSenderAndNeverTheToken() {
        startUpTo({true, {}});
        services->calls.clear();
        const QString token = u"dQw4w9WgXcQ:APA91bTOKENVALUE"_s;
        services->push.tokenReceived(token);
        services->push.messageReceived({u"almanac-news@example.org"_s, u"hello"_s});
        QCOMPARE(calls(), (QStringList{u"info: Push registration token received"_s,
                                       u"info: Received a new message from: "
                                       u"almanac-news@example.org"_s}));
        for (const LogLines::Line& line : log->all())
            QVERIFY2(!line.text.contains(token), qPrintable(line.text));
    }

    void aSecondAdManagerRemovesItself() {
        services->calls.clear();
        QPointer<AdManager> second(make());
        QCOMPARE(AdManager::adman, manager.get());
        QTRY_VERIFY(second.isNull());
        // The copy started nothing.
        QCOMPARE(calls(), QStringList());
        // Once the first is gone, a new one may take over.
        manager.reset();
        QVERIFY(AdManager::adman.isNull());
        manager.reset(make());
        QCOMPARE(AdManager::adman, manager.get());
    }
};

QTEST_MAIN(AdManagerTest)
#include "AdManagerTest.moc"
