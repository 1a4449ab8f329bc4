#include "TestSupport.h"
#include "calendar/DatePicker.h"
#include "daypage/ChineseCalendarController.h"
#include "gestures/SwipeDetect.h"
#include "gestures/SwipeDetectCalendar.h"
#include "gestures/SwipeGesture.h"
#include "platform/Clock.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Phase = TouchSample::Phase;

namespace {

// A straight drag from `from` by (dx, dy) in `steps` equal moves, one frame
// each, then the release at the end point.
QList<TouchFrame> drag(QPointF from, double dx, double dy, int steps) {
    QList<TouchFrame> frames{{{Phase::Began, from}}};
    for (int i = 1; i <= steps; ++i)
        frames.append({{Phase::Moved, from + QPointF(dx * i / steps, dy * i / steps)}});
    frames.append({{Phase::Ended, from + QPointF(dx, dy)}});
    return frames;
}

QList<TouchFrame> operator+(QList<TouchFrame> a, const QList<TouchFrame>& b) {
    a.append(b);
    return a;
}

// "R" for each swipe to the right, "L" for each to the left.
QString swipesOf(SwipeGesture& gesture, const QList<TouchFrame>& frames) {
    QString seen;
    for (const TouchFrame& frame : frames)
        gesture.readFrame(frame, [&](SwipeGesture::Swipe s) {
            seen += s == SwipeGesture::Swipe::Right ? u'R' : u'L';
        });
    return seen;
}

} // namespace

Q_DECLARE_METATYPE(QList<TouchFrame>)

class SwipeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ChineseCalendarController> page;
    std::unique_ptr<WindowManager> windows;

    void showWindow(const QString& name) { QVERIFY(windows->openWindow(name)); }

    // As the main scene links them: each detector reads the window manager,
    // the day page's moves the page, the calendar's turns the calendar.
    void link(SwipeDetect& detect) {
        detect.setWindowManager(windows.get());
        connect(&detect, &SwipeReader::previous, page.get(),
                &ChineseCalendarController::swipeprevday);
        connect(&detect, &SwipeReader::next, page.get(), &ChineseCalendarController::swipenextday);
    }
    void link(SwipeDetectCalendar& detect, DatePicker& calendar) {
        detect.setWindowManager(windows.get());
        connect(&detect, &SwipeReader::previous, &calendar, &DatePicker::ShowPreviousMonth);
        connect(&detect, &SwipeReader::next, &calendar, &DatePicker::ShowNextMonth);
    }

private slots:
    void init() {
        page = std::make_unique<ChineseCalendarController>();
        windows = std::make_unique<WindowManager>();
        windows->setWindows({u"Calendar"_s, u"CalendarDetail"_s});
        ChineseCalendarController::modalpoped = false;
        ChineseCalendarController::currentdate = civil(2024, 2, 10, 9);
    }
    void cleanup() {
        page.reset();
        windows.reset();
    }

    void gesture_data();
    void gesture();
    void dayPageSwipesMoveTheDay();
    void dayPageIgnoresSwipesUnderAPopup();
    void dayPageSwipesStopAtTheEnds();
    void eachDetectorActsOnlyInItsWindow();
    void calendarSwipesStopAtTheEnds();
};

void SwipeTest::gesture_data() {
    QTest::addColumn<QList<TouchFrame>>("frames");
    QTest::addColumn<bool>("releaseOnly");
    QTest::addColumn<float>("threshold");
    QTest::addColumn<QString>("swipes");
    const QPointF start(200, 400);
    QTest::newRow("15 px right") << drag(start, 15, 0, 3) << false << 20.f << u""_s;
    QTest::newRow("exactly the threshold") << drag(start, 20, 0, 1) << false << 20.f << u""_s;
    QTest::newRow("25 px right") << drag(start, 25, 0, 5) << false << 20.f << u"R"_s;
    QTest::newRow("25 px left") << drag(start, -25, 0, 5) << false << 20.f << u"L"_s;
    QTest::newRow("30 right, 40 up is vertical")
        << drag(start, 30, -40, 1) << false << 20.f << u""_s;
    QTest::newRow("30 right, 40 up in steps") << drag(start, 30, -40, 10) << false << 20.f << u""_s;
    QTest::newRow("slow 70 px left: three swipes")
        << drag(start, -70, 0, 35) << false << 20.f << u"LLL"_s;
    QTest::newRow("slow 70 px left, release only")
        << drag(start, -70, 0, 35) << true << 20.f << u"L"_s;
    QTest::newRow("release only, short") << drag(start, 15, 0, 5) << true << 20.f << u""_s;
    QTest::newRow("higher threshold") << drag(start, 25, 0, 5) << false << 30.f << u""_s;
    QTest::newRow("vertical stretch resets the measure")
        << QList<TouchFrame>{{{Phase::Began, start}},
                             {{Phase::Moved, start + QPointF(15, 30)}},
                             {{Phase::Moved, start + QPointF(30, 30)}},
                             {{Phase::Ended, start + QPointF(30, 30)}}}
        << false << 20.f << u""_s;
    QTest::newRow("cancelled and stationary touches are ignored")
        << QList<TouchFrame>{{{Phase::Began, start}},
                             {{Phase::Stationary, start + QPointF(50, 0)}},
                             {{Phase::Cancelled, start + QPointF(80, 0)}}}
        << false << 20.f << u""_s;
    QTest::newRow("two drags, each measured from its own start")
        << drag(start, 25, 0, 1) + drag(QPointF(10, 10), -25, 0, 1) << false << 20.f << u"RL"_s;
}

void SwipeTest::gesture() {
    QFETCH(QList<TouchFrame>, frames);
    QFETCH(bool, releaseOnly);
    QFETCH(float, threshold);
    QFETCH(QString, swipes);
    SwipeGesture gesture;
    gesture.detectSwipeOnlyAfterRelease = releaseOnly;
    gesture.SWIPE_THRESHOLD = threshold;
    QCOMPARE(swipesOf(gesture, frames), swipes);
}

void SwipeTest::dayPageSwipesMoveTheDay() {
    showWindow(u"CalendarDetail"_s);
    SwipeDetect detect;
    link(detect);
    QCOMPARE(detect.threshold(), 20.f);
    QCOMPARE(detect.releaseOnly(), false);
    for (const TouchFrame& f : drag({200, 400}, 25, 0, 5))
        detect.readFrame(f);
    QCOMPARE(ChineseCalendarController::currentdate, civil(2024, 2, 9, 9));
    for (const TouchFrame& f : drag({200, 400}, -70, 0, 35))
        detect.readFrame(f);
    QCOMPARE(ChineseCalendarController::currentdate, civil(2024, 2, 12, 9));
    detect.setReleaseOnly(true);
    for (const TouchFrame& f : drag({200, 400}, -70, 0, 35))
        detect.readFrame(f);
    QCOMPARE(ChineseCalendarController::currentdate, civil(2024, 2, 13, 9));
}

void SwipeTest::dayPageIgnoresSwipesUnderAPopup() {
    showWindow(u"CalendarDetail"_s);
    SwipeDetect detect;
    link(detect);
    page->modalopennotify();
    for (const TouchFrame& f : drag({200, 400}, -70, 0, 35))
        detect.readFrame(f);
    QCOMPARE(ChineseCalendarController::currentdate, civil(2024, 2, 10, 9));
    page->modalclosenotify();
    for (const TouchFrame& f : drag({200, 400}, -25, 0, 5))
        detect.readFrame(f);
    QCOMPARE(ChineseCalendarController::currentdate, civil(2024, 2, 11, 9));
}

void SwipeTest::dayPageSwipesStopAtTheEnds() {
    showWindow(u"CalendarDetail"_s);
    SwipeDetect detect;
    link(detect);
    ChineseCalendarController::currentdate = civil(1900, 1, 2, 10);
    for (const TouchFrame& f : drag({100, 400}, 70, 0, 35))
        detect.readFrame(f);
    QCOMPARE(ChineseCalendarController::currentdate, civil(1900, 1, 1, 10));
    ChineseCalendarController::currentdate = civil(2100, 12, 30, 23);
    for (const TouchFrame& f : drag({300, 400}, -70, 0, 35))
        detect.readFrame(f);
    QCOMPARE(ChineseCalendarController::currentdate, civil(2100, 12, 31, 23));
}

void SwipeTest::eachDetectorActsOnlyInItsWindow() {
    Clock::pin(civil(2024, 2, 10, 9));
    DatePicker calendar;
    calendar.setLowerBound(QDate(1900, 1, 1));
    calendar.setUpperBound(QDate(2100, 12, 31));
    SwipeDetect detect;
    link(detect);
    SwipeDetectCalendar calendarSwipes;
    link(calendarSwipes, calendar);
    const auto swipe = [&](double dx) {
        for (const TouchFrame& f : drag({200, 400}, dx, 0, 1)) {
            detect.readFrame(f);
            calendarSwipes.readFrame(f);
        }
    };
    const auto shownMonth = [&] {
        return calendar.visibleYear() * 100 + calendar.visibleMonth();
    };

    showWindow(u"Calendar"_s);
    swipe(30);
    QCOMPARE(shownMonth(), 202401);
    swipe(-30);
    swipe(-30);
    QCOMPARE(shownMonth(), 202403);
    QCOMPARE(ChineseCalendarController::currentdate, civil(2024, 2, 10, 9));

    showWindow(u"CalendarDetail"_s);
    swipe(-30);
    QCOMPARE(shownMonth(), 202403);
    QCOMPARE(ChineseCalendarController::currentdate, civil(2024, 2, 11, 9));
    Clock::pin(std::nullopt);
}

// The calendar's swipes stop at the months of the date range.
void SwipeTest::calendarSwipesStopAtTheEnds() {
    Clock::pin(civil(1900, 2, 10));
    DatePicker calendar;
    calendar.setLowerBound(QDate(1900, 1, 1));
    calendar.setUpperBound(QDate(2100, 12, 31));
    SwipeDetectCalendar calendarSwipes;
    link(calendarSwipes, calendar);
    showWindow(u"Calendar"_s);
    for (const TouchFrame& f : drag({300, 400}, 70, 0, 35))
        calendarSwipes.readFrame(f);
    QCOMPARE(calendar.visibleYear(), 1900);
    QCOMPARE(calendar.visibleMonth(), 1);

    calendar.showChoice(200, 10);
    for (const TouchFrame& f : drag({100, 400}, -70, 0, 35))
        calendarSwipes.readFrame(f);
    QCOMPARE(calendar.visibleYear(), 2100);
    QCOMPARE(calendar.visibleMonth(), 12);
    Clock::pin(std::nullopt);
}

QTEST_GUILESS_MAIN(SwipeTest)
#include "SwipeTest.moc"
