#include "TestSupport.h"
#include "daypage/ChineseCalendarController.h"
#include "platform/Clock.h"

#include <QScopeGuard>
#include <QSignalSpy>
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
        page->winman = windows.get();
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
    void dayPosition_data();
    void dayPosition();
    void todayIsOfferedOnAnotherDay();
    void currentHourFollowsTheClock();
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
    QCOMPARE(page->day().yearMonth, u"%1年%2月"_s.arg(to.year()).arg(to.month()));
    QCOMPARE(page->day().dayNumber, QString::number(to.day()));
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
    QCOMPARE(page->day().dayNumber, u"10"_s);
}

void NavigationTest::gotodayOpensThePage() {
    windows->openWindow(u"Calendar"_s);
    page->gotoday(civil(2024, 3, 1, 9, 30));
    QCOMPARE(windows->currentIndex(), 1);
    QCOMPARE(ChineseCalendarController::currentdate, civil(2024, 3, 1, 9, 30));
    QCOMPARE(page->day().yearMonth, u"2024年3月"_s);
}

void NavigationTest::dayPosition_data() {
    QTest::addColumn<LocalDateTime>("shown");
    QTest::addColumn<LocalDateTime>("now");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("today");
    QTest::addColumn<bool>("todayInRange");
    QTest::addColumn<int>("hour");
    const LocalDateTime now = civil(2024, 2, 10, 9, 30);
    QTest::newRow("first day") << civil(1900, 1, 1, 15) << now << false << true << false << true
                               << -1;
    QTest::newRow("second day") << civil(1900, 1, 2) << now << true << true << false << true << -1;
    QTest::newRow("last day") << civil(2100, 12, 31) << now << true << false << false << true << -1;
    QTest::newRow("day before last, late")
        << civil(2100, 12, 30, 23) << now << true << true << false << true << -1;
    // 巳 runs 09-11; 子 23-01, on both sides of midnight, as the engine's
    // hour 23 has the 子 pillar of hour 0.
    QTest::newRow("today, 巳") << civil(2024, 2, 10) << now << true << true << true << true << 5;
    QTest::newRow("today, 子 before midnight")
        << civil(2024, 2, 10) << civil(2024, 2, 10, 23, 30) << true << true << true << true << 0;
    QTest::newRow("today, 子 after midnight")
        << civil(2024, 2, 10, 18) << civil(2024, 2, 10, 0, 10) << true << true << true << true << 0;
    QTest::newRow("today, first hour of 丑")
        << civil(2024, 2, 10) << civil(2024, 2, 10, 1) << true << true << true << true << 1;
    QTest::newRow("today, last minute of 亥")
        << civil(2024, 2, 10) << civil(2024, 2, 10, 22, 59) << true << true << true << true << 11;
    QTest::newRow("clock past the last day")
        << civil(2100, 12, 31) << civil(2101, 1, 5) << true << false << false << false << -1;
}

void NavigationTest::dayPosition() {
    QFETCH(LocalDateTime, shown);
    QFETCH(LocalDateTime, now);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    QFETCH(bool, today);
    QFETCH(bool, todayInRange);
    QFETCH(int, hour);
    const DayPosition position = DayPosition::of(shown, now);
    QCOMPARE(position.hasPreviousDay, previous);
    QCOMPARE(position.hasNextDay, next);
    QCOMPARE(position.showsToday, today);
    QCOMPARE(position.todayInRange, todayInRange);
    QCOMPARE(position.currentHour, hour);
}

// The way back to today is there on another day only, and only to a today
// within the app's days.
void NavigationTest::todayIsOfferedOnAnotherDay() {
    const auto unpin = qScopeGuard([] { Clock::pin(std::nullopt); });
    const LocalDateTime now = civil(2024, 2, 10, 9, 30);
    Clock::pin(now);
    windows->openWindow(u"Calendar"_s);
    page->gotoday(civil(2024, 3, 1));
    QVERIFY(page->todayOffered());
    QCOMPARE(page->hours()->currentHour(), -1);
    page->showtoday();
    QCOMPARE(ChineseCalendarController::currentdate, now);
    QCOMPARE(windows->currentWindow(), u"CalendarDetail"_s);
    QVERIFY(!page->todayOffered());
    QCOMPARE(page->hours()->currentHour(), 5);

    Clock::pin(civil(2101, 1, 5));
    page->gotoday(civil(2100, 12, 31));
    QVERIFY(!page->todayOffered());
    page->showtoday();
    QCOMPARE(ChineseCalendarController::currentdate, civil(2100, 12, 31));
}

// Left open on today, the page marks the next double hour when it comes,
// telling the screen once.
void NavigationTest::currentHourFollowsTheClock() {
    const auto unpin = qScopeGuard([] { Clock::pin(std::nullopt); });
    Clock::pin(civil(2024, 2, 10, 10, 59));
    page->gotoday(civil(2024, 2, 10, 8));
    QCOMPARE(page->hours()->currentHour(), 5);
    QSignalSpy changed(page.get(), &ChineseCalendarController::positionChanged);
    page->followClock();
    QCOMPARE(changed.size(), 0);
    Clock::pin(civil(2024, 2, 10, 11, 0));
    page->followClock();
    page->followClock();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(page->hours()->currentHour(), 6);
    // Past midnight the page shows another day: no hour of it is now.
    Clock::pin(civil(2024, 2, 11, 0, 1));
    page->followClock();
    QCOMPARE(page->hours()->currentHour(), -1);
    QVERIFY(page->todayOffered());
}

QTEST_GUILESS_MAIN(NavigationTest)
#include "NavigationTest.moc"
