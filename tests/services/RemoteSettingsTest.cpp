#include "LogLines.h"
#include "OnWorker.h"
#include "services/NetworkRemoteSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QUrl shipped = QUrl::fromLocalFile(QStringLiteral(ALMANAC_REMOTE_SETTINGS_FILE));

// Fetches and waits for the completion, which must come on the main thread.
FetchTask fetched(NetworkRemoteSettings& settings) {
    std::optional<FetchTask> result;
    QThread* ranOn = nullptr;
    settings.fetch([&](const FetchTask& task) {
        result = task;
        ranOn = QThread::currentThread();
    });
    if (!QTest::qWaitFor([&] { return result.has_value(); }))
        return {};
    if (ranOn != QCoreApplication::instance()->thread())
        qFatal("fetch completed off the main thread");
    return *result;
}

bool activated(NetworkRemoteSettings& settings) {
    bool done = false;
    settings.activate([&] { done = true; });
    return QTest::qWaitFor([&] { return done; });
}

} // namespace

// The remote settings read through the network manager from local
// addresses only: the shipped file, and the ways a fetch fails.
class RemoteSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void theShippedFileIsFetchedThenActivated() {
        NetworkRemoteSettings settings(shipped);
        const QDateTime before = QDateTime::currentDateTime();
        const FetchTask task = fetched(settings);
        QVERIFY(task.completed);
        QCOMPARE(task.lastFetchStatus, FetchStatus::Success);
        QVERIFY(task.fetchTime >= before.addSecs(-1));
        // Fetched values wait for the activation.
        QVERIFY(settings.values().isEmpty());
        QVERIFY(activated(settings));
        QCOMPARE(settings.values().value(u"schema"_s).toInt(), 1);
    }

    void aFetchFromAWorkerCompletesOnTheMainThread() {
        NetworkRemoteSettings settings(shipped);
        std::optional<FetchTask> result;
        QThread* ranOn = nullptr;
        onWorker([&] {
            settings.fetch([&](const FetchTask& task) {
                result = task;
                ranOn = QThread::currentThread();
            });
        });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(ranOn, QCoreApplication::instance()->thread());
        QCOMPARE(result->lastFetchStatus, FetchStatus::Success);
    }

    // A file that held good settings goes missing or is damaged.
    void failedFetchesKeepTheActiveValues_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("logged");
        QTest::newRow("no such file") << QByteArray() << u"could not be read"_s;
        QTest::newRow("not JSON") << QByteArray("{\"schema\": ") << u"could not be read"_s;
        QTest::newRow("not an object") << QByteArray("[1, 2]") << u"not a JSON object"_s;
    }
    void failedFetchesKeepTheActiveValues() {
        QFETCH(QByteArray, content);
        QFETCH(QString, logged);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"remote-settings.json"_s);
        QVERIFY(QFile::copy(QStringLiteral(ALMANAC_REMOTE_SETTINGS_FILE), path));
        NetworkRemoteSettings settings(QUrl::fromLocalFile(path));
        QCOMPARE(fetched(settings).lastFetchStatus, FetchStatus::Success);
        QVERIFY(activated(settings));
        const QJsonObject good = settings.values();

        QFile::remove(path);
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const LogLines log;
        const FetchTask task = fetched(settings);
        QVERIFY(task.completed);
        QCOMPARE(task.lastFetchStatus, FetchStatus::Failure);
        QVERIFY2(!log.almanac().filter(logged).isEmpty(), qPrintable(log.almanac().join(u'\n')));
        QVERIFY(activated(settings));
        QCOMPARE(settings.values(), good);
    }

    void anAddressOffTheDeviceIsRefused() {
        NetworkRemoteSettings settings(QUrl(u"http://127.0.0.1:9/remote-settings.json"_s));
        const LogLines log;
        const FetchTask task = fetched(settings);
        QVERIFY(task.completed);
        QCOMPARE(task.lastFetchStatus, FetchStatus::Failure);
        QCOMPARE(fetchStatusName(task.lastFetchStatus), u"Failure"_s);
        QVERIFY(!task.fetchTime.isValid());
        QCOMPARE(log.almanac(), QStringList{u"error: Remote settings refused the address "
                                            u"http://127.0.0.1:9/remote-settings.json"_s});
    }

    void aRelativeAddressIsReadBesideTheExecutable() {
        const NetworkRemoteSettings settings(QUrl(u"file:remote-settings.json"_s));
        QCOMPARE(
            settings.address(),
            QUrl::fromLocalFile(
                QDir(QCoreApplication::applicationDirPath()).filePath(u"remote-settings.json"_s)));
    }
};

QTEST_GUILESS_MAIN(RemoteSettingsTest)
#include "RemoteSettingsTest.moc"
