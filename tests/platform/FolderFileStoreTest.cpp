#include "platform/FolderFileStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Whole-file reads and writes in a folder on disk.
class FolderFileStoreTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;

    QStringList filesInFolder() const {
        return QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private slots:
    void init() { dir = std::make_unique<QTemporaryDir>(); }

    void writesAndReadsBackWholeFiles() {
        FolderFileStore store(dir->path() + u"/data"_s);
        QString error;
        const QByteArray first =
            u"[{\"date_time\":133537302000000000,\"description\":\"甲辰\"}]"_s.toUtf8();
        QVERIFY(store.write(u"SaveData01.dat"_s, first, error));
        QCOMPARE(store.read(u"SaveData01.dat"_s, error), first);
        // A shorter second write replaces the whole file: no tail of the first.
        QVERIFY(store.write(u"SaveData01.dat"_s, "[]", error));
        QCOMPARE(store.read(u"SaveData01.dat"_s, error), QByteArray("[]"));
        QCOMPARE(store.pathOf(u"SaveData01.dat"_s), dir->path() + u"/data/SaveData01.dat"_s);
        // The temporary file of each write was renamed over the old one.
        QCOMPARE(QDir(dir->path() + u"/data"_s).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"SaveData01.dat"_s});
    }

    void readsThatFailSayWhy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << u"nothing.dat"_s << u"no such file"_s;
        QTest::newRow("a folder in its place") << u"folder"_s << u"not a regular file"_s;
        QTest::newRow("up a folder") << u"../secret"_s << u"not a plain file name"_s;
        QTest::newRow("into a folder") << u"folder/x"_s << u"not a plain file name"_s;
        QTest::newRow("empty") << QString() << u"not a plain file name"_s;
        QTest::newRow("the folder itself") << u"."_s << u"not a plain file name"_s;
    }
    void readsThatFailSayWhy() {
        QFETCH(QString, name);
        QFETCH(QString, error);
        QVERIFY(QDir(dir->path()).mkdir(u"folder"_s));
        FolderFileStore store(dir->path());
        QString said;
        QCOMPARE(store.read(name, said), std::nullopt);
        QCOMPARE(said, error);
    }

    void writesThatFailLeaveTheFolderAsItWas_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("up a folder") << u"../escaped"_s;
        QTest::newRow("a folder in its place") << u"folder"_s;
    }
    void writesThatFailLeaveTheFolderAsItWas() {
        QFETCH(QString, name);
        QVERIFY(QDir(dir->path()).mkdir(u"folder"_s));
        FolderFileStore store(dir->path());
        QString error;
        QVERIFY(!store.write(name, "x", error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(filesInFolder(), QStringList{u"folder"_s});
        QVERIFY(!QFile::exists(dir->path() + u"/../escaped"_s));
    }

    void aFileInTheFoldersPlaceFailsTheWrite() {
        QFile blocker(dir->path() + u"/data"_s);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        FolderFileStore store(dir->path() + u"/data"_s);
        QString error;
        QVERIFY(!store.write(u"SaveData01.dat"_s, "[]", error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(FolderFileStoreTest)
#include "FolderFileStoreTest.moc"
