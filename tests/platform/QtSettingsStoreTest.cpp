#include "platform/QtSettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

QStringList logged;

void capture(QtMsgType, const QMessageLogContext&, const QString& message) {
    logged += message;
}

} // namespace

// The settings in an INI file on disk.
class QtSettingsStoreTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    QtMessageHandler previous = nullptr;

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        logged.clear();
        previous = qInstallMessageHandler(capture);
    }
    void cleanup() { qInstallMessageHandler(previous); }

    void valuesSurviveANewStore() {
        const QString file = dir->path() + u"/Almanac.conf"_s;
        {
            QtSettingsStore store(file);
            store.writeInt(u"LikeUsCount"_s, 21);
            store.writeText(u"language"_s, u"en"_s);
        }
        QtSettingsStore again(file);
        QCOMPARE(again.readInt(u"LikeUsCount"_s, 0), 21);
        QCOMPARE(again.readInt(u"isLiked"_s, 7), 7);
        QCOMPARE(again.readText(u"language"_s, QString()), u"en"_s);
        QVERIFY(logged.isEmpty());
    }

    void storedIntegersOutsideIntAreClamped_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("above") << QByteArray("99999999999") << std::numeric_limits<int>::max();
        QTest::newRow("below") << QByteArray("-99999999999") << std::numeric_limits<int>::min();
        QTest::newRow("not a number") << QByteArray("many") << -1;
    }

    void storedIntegersOutsideIntAreClamped() {
        QFETCH(QByteArray, stored);
        QFETCH(int, read);
        const QString file = dir->path() + u"/Almanac.conf"_s;
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[General]\nLikeUsCount=" + stored + "\n");
        out.close();
        QCOMPARE(QtSettingsStore(file).readInt(u"LikeUsCount"_s, -1), read);
    }

    // The settings folder's place is taken by a file: every write fails,
    // the values stay in memory, and the log says so once.
    void aStoreThatCannotBeWrittenIsLoggedOnce() {
        QFile blocker(dir->path() + u"/config"_s);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QtSettingsStore store(blocker.fileName() + u"/Almanac.conf"_s);
        store.writeInt(u"LikeUsCount"_s, 1);
        store.writeInt(u"LikeUsCount"_s, 2);
        store.writeText(u"language"_s, u"en"_s);
        QCOMPARE(store.readInt(u"LikeUsCount"_s, 0), 2);
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged[0].contains(u"cannot be saved"_s) && logged[0].contains(blocker.fileName()),
                 qPrintable(logged[0]));
    }
};

QTEST_GUILESS_MAIN(QtSettingsStoreTest)
#include "QtSettingsStoreTest.moc"
