#include "TestSupport.h"
#include "platform/DesktopShareSheet.h"
#include "social/ShareChoiceDialog.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// The desktop's share sheet: the app's dialog asks what to do with the
// picture, and its answer is carried out and becomes the result.
class DesktopShareTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString file;
    QImage picture;
    RecordingOpener opener;
    std::unique_ptr<DesktopShareSheet> sheet;
    ShareChoiceDialog* dialog = &ShareChoiceDialog::get();
    std::optional<ShareResult> result;

    void share() {
        result.reset();
        sheet->share(file, [this](const ShareResult& closed) { result = closed; });
    }

private slots:
    void initTestCase() {
        picture = QImage(8, 6, QImage::Format_RGB888);
        picture.fill(QColor(u"#b3261e"_s));
        file = dir.filePath(u"shared_img.png"_s);
        QVERIFY(picture.save(file, "PNG"));
    }

    void init() {
        opener.opened.clear();
        sheet = std::make_unique<DesktopShareSheet>(opener);
        sheet->setChooser(dialog);
    }

    void dialogShowsThePictureWhileItAsks() {
        QVERIFY(!dialog->isOpen());
        share();
        QVERIFY(dialog->isOpen());
        QCOMPARE(dialog->picture(), QUrl::fromLocalFile(file));
        QVERIFY(!result);
        dialog->cancel();
        QVERIFY(!dialog->isOpen());
        QCOMPARE(dialog->picture(), QUrl());
        QCOMPARE(result->kind, ShareResult::Kind::Cancelled);
        QCOMPARE(result->app, QString());
        dialog->cancel();
        QCOMPARE(result->kind, ShareResult::Kind::Cancelled);
    }

    void copyPutsThePictureOnTheClipboard() {
        QGuiApplication::clipboard()->clear();
        share();
        dialog->copyPicture();
        QCOMPARE(result->kind, ShareResult::Kind::Copied);
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888),
                 picture);
    }

    void saveAs_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("kind");
        QTest::newRow("new file") << u"saved.png"_s << int(ShareResult::Kind::Saved);
        QTest::newRow("no such folder") << u"missing/saved.png"_s << int(ShareResult::Kind::Failed);
    }

    void saveAs() {
        QFETCH(QString, target);
        QFETCH(int, kind);
        share();
        dialog->savePicture(QUrl::fromLocalFile(dir.filePath(target)));
        QCOMPARE(int(result->kind), kind);
        QFile saved(dir.filePath(target));
        if (result->kind == ShareResult::Kind::Saved) {
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QFile original(file);
            QVERIFY(original.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), original.readAll());
        } else {
            QVERIFY(!saved.exists());
        }
    }

    void openHandsTheFileToTheDesktop() {
        share();
        dialog->openPicture();
        QCOMPARE(result->kind, ShareResult::Kind::Opened);
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(file)});
    }

    // A share while the dialog still asks about an earlier one closes that
    // one as cancelled; the answer then goes to the new one.
    void newShareCancelsTheOpenQuestion() {
        QList<ShareResult::Kind> results;
        const auto record = [&results](const ShareResult& closed) {
            results.append(closed.kind);
        };
        sheet->share(file, record);
        sheet->share(file, record);
        QCOMPARE(results, QList{ShareResult::Kind::Cancelled});
        QVERIFY(dialog->isOpen());
        dialog->copyPicture();
        QCOMPARE(results, QList({ShareResult::Kind::Cancelled, ShareResult::Kind::Copied}));
    }

    // A calendar file is offered to save or to open in the desktop's
    // calendar; it is no picture to show or copy.
    void aCalendarFileIsNamedForWhatItIs() {
        QCOMPARE(dialog->heading(), u"分享今日黃曆"_s);
        const QString calendar = dir.filePath(u"almanac-search.ics"_s);
        sheet->share(calendar, [this](const ShareResult& closed) { result = closed; });
        QVERIFY(!dialog->isPicture());
        QCOMPARE(dialog->picture(), QUrl());
        QCOMPARE(dialog->heading(), u"匯出到日曆"_s);
        QCOMPARE(dialog->saveLabel(), u"另存檔案"_s);
        QCOMPARE(dialog->openLabel(), u"用日曆開啟"_s);
        QCOMPARE(dialog->saveFilters(), QStringList{u"iCalendar 檔案 (*.ics)"_s});
        QCOMPARE(dialog->saveSuffix(), u"ics"_s);
        dialog->openPicture();
        QCOMPARE(result->kind, ShareResult::Kind::Opened);
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(calendar)});
        QVERIFY(dialog->isPicture());
        QCOMPARE(dialog->saveSuffix(), u"png"_s);
    }

    void cleanup() { QVERIFY(!dialog->isOpen()); }

    void withoutADialogTheShareIsCancelled() {
        sheet->setChooser(nullptr);
        LogCapture log;
        share();
        QCOMPARE(result->kind, ShareResult::Kind::Cancelled);
        QVERIFY(!log.lines().isEmpty());
    }
};

QTEST_MAIN(DesktopShareTest)
#include "DesktopShareTest.moc"
