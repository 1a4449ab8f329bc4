#include "services/LocalServices.h"
#include "LogLines.h"
#include "OnWorker.h"
#include "platform/FolderFileStore.h"
#include "platform/InMemoryPlatform.h"
#include "platform/OneInstance.h"
#include "services/AdManager.h"

#include "adapter/ChineseCalendarConvert.h"
#include "core/MainThread.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Quorvane::AdManager;

namespace {

const QString testKey = u"K3YUSEDONLYBYTHISTEST0000000000Z"_s;

QString allFiles(const QString& folder) {
    QString text;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

AdManager* startAdManager() {
    auto* manager = new AdManager;
    manager->setAppKey(testKey);
    if (OneInstance::claim(AdManager::adman, manager))
        manager->start();
    return manager;
}

} // namespace

// The services of the device, together under AdManager: what they record,
// on which thread their completions run, and what never reaches the log.
class LocalServicesTest : public QObject {
    Q_OBJECT

    InMemoryPlatform platform;

private slots:
    void startUpOnTheDevice() {
        QTemporaryDir data;
        FolderFileStore files(data.path());
        const LogLines log;
        const std::size_t straysBefore = almanac::MainThread::strayUses();
        const LocalDateTime engineDate = ChineseCalendarConvert::currentdate;
        LocalServices services(data.path(), files,
                               QUrl::fromLocalFile(QStringLiteral(ALMANAC_REMOTE_SETTINGS_FILE)));
        std::unique_ptr<AdManager> manager(startAdManager());
        QCOMPARE(platform.frameRate.requested, QList<int>{60});

        QTRY_VERIFY(log.almanac().contains(u"info: Fetching data..."_s));
        QTRY_VERIFY(!log.almanac().filter(u"Remote data loaded and ready for use."_s).isEmpty());
        QCOMPARE(services.remoteSettings.values().value(u"schema"_s).toInt(), 1);
        QVERIFY(services.mediation.consent());
        QVERIFY(!services.mediation.doNotSell());
        // The dependency check finished off the main thread, and what ran
        // there left the almanac alone.
        QThread* completion = log.threadOf(u"info: Fetching data..."_s);
        QVERIFY(completion && completion != QCoreApplication::instance()->thread());
        QCOMPARE(almanac::MainThread::strayUses(), straysBefore);
        QCOMPARE(ChineseCalendarConvert::currentdate, engineDate);

        QCOMPARE(services.attribution.connects(), 1);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(services.attribution.connects(), 2);

        services.analytics.logEvent(u"search"_s);
        QVERIFY(QFile::exists(data.filePath(QString::fromLatin1(EventLogAnalytics::fileName))));

        manager.reset();
        // The key is in no log line of any category, nor in any file.
        for (const LogLines::Line& line : log.all())
            QVERIFY2(!line.text.contains(testKey), qPrintable(line.text));
        QVERIFY(!allFiles(data.path()).contains(testKey));
    }

    void aDataFolderThatCannotBeMadeStopsTheAnalytics() {
        QTemporaryDir root;
        QFile blocker(root.filePath(u"file"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A folder below a plain file can never be made.
        const QString data = root.filePath(u"file/data"_s);
        FolderFileStore files(data);
        const LogLines log;
        LocalServices services(data, files);
        std::unique_ptr<AdManager> manager(startAdManager());
        const QString error = u"error: Could not resolve all analytics dependencies: Unavailable "
                              u"(cannot create the folder "_s +
                              data + u")"_s;
        QTRY_VERIFY(log.almanac().contains(error));
        QTest::qWait(50);
        QVERIFY(log.almanac().filter(u"Fetching data..."_s).isEmpty());
        services.analytics.logEvent(u"search"_s);
        QVERIFY(!QFile::exists(files.pathOf(QString::fromLatin1(EventLogAnalytics::fileName))));
    }

    void mediationReportsOnTheMainThread() {
        LocalAdMediation mediation;
        QThread* reported = nullptr;
        mediation.setInitialisedHandler([&] { reported = QThread::currentThread(); });
        onWorker([&] { mediation.initialise(); });
        QTRY_COMPARE(reported, QCoreApplication::instance()->thread());
    }

    // The check that proves the test above: a use off the main thread is
    // seen. Debug builds stop at it instead.
    void aStrayUseOfTheEngineIsCounted() {
#ifndef NDEBUG
        QSKIP("debug builds stop at a stray use");
#else
        const std::size_t before = almanac::MainThread::strayUses();
        onWorker([] { ChineseCalendarConvert::setDate(LocalDateTime::fromCivil(2024, 2, 10)); });
        QCOMPARE(almanac::MainThread::strayUses(), before + 1);
#endif
    }
};

QTEST_MAIN(LocalServicesTest)
#include "LocalServicesTest.moc"
