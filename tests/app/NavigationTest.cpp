#include "TestSupport.h"
#include "daypage/ChineseCalendarController.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(LocalDateTime)

// Moving the page's date: the buttons, the swipes' date steps and the two
// ways of opening a chosen day, within 1900-01-01 to 2100-12-31.
class NavigationTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ChineseCalendarController> page;
    std::unique_ptr<WindowManager> windows;

private slots:
    void init() {
        page = std::make_unique<ChineseCalendarController>();
        windows = std::make_unique<WindowManager>();
        windows->setWindows({u"Calendar"_s, u"CalendarDetail"_s});
        page->winman = page->winmanager = windows.get();
        ChineseCalendarController::modalpoped = false;
    }
    void cleanup() {
        page.reset();
        windows.reset();
    }

    void daySteps_data();
    void daySteps();
    void swipeAtTheEndsLogs_data();
    void swipeAtTheEndsLogs();
    void swipesWaitForAnOpenPopup();
    void pickedDayOpensThePage();
    void gotodayOpensThePage();
};

void NavigationTest::daySteps_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<LocalDateTime>("from");
    QTest::addColumn<LocalDateTime>("to");
    for (const QString step : {u"moveprevday"_s, u"swipeprevday"_s}) {
        const QByteArray s = step.toUtf8();
        QTest::newRow(s + " first day") << step << civil(1900, 1, 1, 15) << civil(1900, 1, 1, 15);
        QTest::newRow(s + " second day") << step << civil(1900, 1, 2, 10) << civil(1900, 1, 1, 10);
        QTest::newRow(s + " leap day") << step << civil(2024, 3, 1, 8) << civil(2024, 2, 29, 8);
    }
    for (const QString step : {u"movenextday"_s, u"swipenextday"_s}) {
        const QByteArray s = step.toUtf8();
        QTest::newRow(s + " last day") << step << civil(2100, 12, 31, 0) << civil(2100, 12, 31, 0);
        QTest::newRow(s + " last day, late")
            << step << civil(2100, 12, 31, 22) << civil(2100, 12, 31, 22);
        QTest::newRow(s + " day before last")
            << step << civil(2100, 12, 30, 23) << civil(2100, 12, 31, 23);
    }
}

void NavigationTest::daySteps() {
    QFETCH(QString, step);
    QFETCH(LocalDateTime, from);
    QFETCH(LocalDateTime, to);
    ChineseCalendarController::currentdate = from;
    page->UpdateUIdisplay();
    QVERIFY(QMetaObject::invokeMethod(page.get(), step.toUtf8().constData()));
    QCOMPARE(ChineseCalendarController::currentdate.toIsoString(), to.toIsoString());
    QCOMPARE(page->page().westerndate, u"%1年%2月"_s.arg(to.year()).arg(to.month()));
    QCOMPARE(page->page().westerndate3, QString::number(to.day()));
}

void NavigationTest::swipeAtTheEndsLogs_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<LocalDateTime>("day");
    QTest::addColumn<QString>("line");
    QTest::newRow("first") << u"swipeprevday"_s << civil(1900, 1, 1, 12)
                           << u"Year 1900 Jan 1, do nothing"_s;
    QTest::newRow("last") << u"swipenextday"_s << civil(2100, 12, 31, 12)
                          << u"Year 2100 Dec 31, do nothing"_s;
}

void NavigationTest::swipeAtTheEndsLogs() {
    QFETCH(QString, step);
    QFETCH(LocalDateTime, day);
    QFETCH(QString, line);
    // The date test comes before the pop-up test: the line is written even
    // while a pop-up is open.
    page->modalopennotify();
    ChineseCalendarController::currentdate = day;
    LogCapture log;
    QVERIFY(QMetaObject::invokeMethod(page.get(), step.toUtf8().constData()));
    QCOMPARE(log.lines(), QStringList{line});
    QCOMPARE(ChineseCalendarController::currentdate, day);
}

void NavigationTest::swipesWaitForAnOpenPopup() {
    const LocalDateTime day = civil(2024, 2, 10, 9);
    ChineseCalendarController::currentdate = day;
    page->modalopennotify();
    page->swipenextday();
    page->swipeprevday();
    QCOMPARE(ChineseCalendarController::currentdate, day);
    // The buttons are not held back by the flag.
    page->movenextday();
    QCOMPARE(ChineseCalendarController::currentdate, day.addDays(1));

    page->modalclosenotify();
    page->swipenextday();
    QCOMPARE(ChineseCalendarController::currentdate, day.addDays(2));
}

void NavigationTest::pickedDayOpensThePage() {
    windows->openWindow(u"Calendar"_s);
    LogCapture log;
    page->onCalendarDateUpdated(civil(2024, 2, 10));
    QCOMPARE(log.lines(), (QStringList{u"Calendar Clicked"_s, u"Date:2/10/2024 12:00:00 AM"_s}));
    QCOMPARE(windows->currentWindow(), u"CalendarDetail"_s);
    QCOMPARE(page->page().westerndate3, u"10"_s);
}

void NavigationTest::gotodayOpensThePage() {
    windows->openWindow(u"Calendar"_s);
    page->gotoday(civil(2024, 3, 1, 9, 30));
    QCOMPARE(windows->currentIndex(), 1);
    QCOMPARE(ChineseCalendarController::currentdate, civil(2024, 3, 1, 9, 30));
    QCOMPARE(page->page().westerndate, u"2024年3月"_s);
}

QTEST_GUILESS_MAIN(NavigationTest)
#include "NavigationTest.moc"
