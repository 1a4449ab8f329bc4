#include "daypage/ChineseCalendarController.h"
#include "daypage/ToolTipController.h"
#include "favourites/FavouriteController.h"
#include "localization/LanguageLoader.h"
#include "platform/Clock.h"
#include "platform/QtResourceReader.h"
#include "shell/BackButtontoQuit.h"
#include "shell/Instances.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(AlmanacPlugin)

using namespace Qt::StringLiterals;

// The real app scene, offscreen: the loading screen opens the main scene, and
// real touches on the window move the day.
class MainSceneTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;

    // By the item tree, which also holds the items that repeaters and views
    // make.
    static QQuickItem* itemIn(QQuickItem* root, const QString& name) {
        if (root->objectName() == name)
            return root;
        for (QQuickItem* child : root->childItems())
            if (QQuickItem* found = itemIn(child, name))
                return found;
        return nullptr;
    }
    QQuickItem* item(const QString& name) const {
        QQuickItem* found = itemIn(window->contentItem(), name);
        if (!found)
            qFatal("no item %s", qPrintable(name));
        return found;
    }

    // A tap at `at` in the item, its middle by default.
    void tap(QQuickItem* target, std::optional<QPointF> at = std::nullopt) {
        const QPointF local = at.value_or(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, target->mapToScene(local).toPoint());
        QTest::qWait(20);
    }

    QString shownDayNumber() const {
        auto* label = window->findChild<QQuickItem*>(u"westerndate3"_s);
        return label ? label->property("text").toString() : u"(no label)"_s;
    }

    // A finger drag across the window, one move per frame.
    void fingerDrag(QPointF from, QPointF to, int steps) {
        static QPointingDevice* finger = QTest::createTouchDevice();
        QTest::touchEvent(window, finger).press(0, from.toPoint(), window);
        QTest::qWait(20);
        for (int i = 1; i <= steps; ++i) {
            QTest::touchEvent(window, finger)
                .move(0, (from + (to - from) * i / steps).toPoint(), window);
            QTest::qWait(20);
        }
        QTest::touchEvent(window, finger).release(0, to.toPoint(), window);
        QTest::qWait(50);
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // The rating prompt's count starts from a fresh install every run.
        QSettings().clear();
        QtResourceReader::install();
        Clock::pin(LocalDateTime::fromCivil(2024, 2, 10, 10));
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(u"qrc:/"_s);
        QSignalSpy ready(&Instances::get(), &Instances::mainSceneReady);
        engine->load(QUrl(u"qrc:/Almanac/qml/LoadingScene.qml"_s));
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(ready.wait(5000));
        QVERIFY(ChineseCalendarController::ccc);
    }

    void opensOnTheDayPageOfToday() {
        QCOMPARE(ChineseCalendarController::ccc->winman->currentWindow(), u"CalendarDetail"_s);
        QCOMPARE(shownDayNumber(), u"10"_s);
    }

    void swipesMoveTheShownDay() {
        const QPointF middle(window->width() / 2.0, window->height() / 2.0);
        fingerDrag(middle, middle + QPointF(30, 0), 2);
        QTRY_COMPARE(shownDayNumber(), u"9"_s);
        fingerDrag(middle, middle + QPointF(-10, 0), 2);
        QCOMPARE(shownDayNumber(), u"9"_s);
        fingerDrag(middle, middle + QPointF(-25, 0), 2);
        QTRY_COMPARE(shownDayNumber(), u"10"_s);
        QCOMPARE(ChineseCalendarController::currentdate, LocalDateTime::fromCivil(2024, 2, 10, 10));
    }

    void mouseDragsSwipeToo() {
        const QPoint middle(window->width() / 2, window->height() / 2);
        QTest::mousePress(window, Qt::LeftButton, {}, middle);
        QTest::qWait(20);
        for (int dx = -10; dx >= -30; dx -= 10) {
            QTest::mouseMove(window, middle + QPoint(dx, 0));
            QTest::qWait(20);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, middle + QPoint(-30, 0));
        QTRY_COMPARE(shownDayNumber(), u"11"_s);
        ChineseCalendarController::ccc->moveprevday();
        QTRY_COMPARE(shownDayNumber(), u"10"_s);
    }

    void arrowKeysMoveADay() {
        QTest::keyClick(window, Qt::Key_Right);
        QTRY_COMPARE(shownDayNumber(), u"11"_s);
        QTest::keyClick(window, Qt::Key_Left);
        QTRY_COMPARE(shownDayNumber(), u"10"_s);
    }

    void backKeyQuitsOverAnOpenPopup() {
        auto* back = window->findChild<BackButtontoQuit*>();
        QVERIFY(back);
        int quits = 0;
        back->setQuit([&] { ++quits; });
        ModalWindow* likeus = ChineseCalendarController::ccc->likeus;
        likeus->openWindow();
        QTest::qWait(50);
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(quits, 1);
        likeus->closeWindow();
    }

    // A real tap on the info button beside 宜 opens its explanation over the
    // page; drags then leave the day as it is, a second explanation takes the
    // same window, the back key still quits, and after the close button the
    // drags move the day again.
    void explanationHoldsTheDayUntilClosed() {
        auto* page = ChineseCalendarController::ccc.data();
        page->gotoday(LocalDateTime::fromCivil(2024, 2, 10, 10));
        QVERIFY(!ChineseCalendarController::modalpoped);
        tap(item(u"suitableInfo"_s));
        // The pop-up's items are in the scene while it shows.
        QTRY_VERIFY(itemIn(window->contentItem(), u"explanationTitle"_s));
        QQuickItem* title = item(u"explanationTitle"_s);
        QTRY_VERIFY(title->isVisible());
        QCOMPARE(title->property("text").toString(), u"宜"_s);
        QVERIFY(ChineseCalendarController::modalpoped);

        const QPointF middle(window->width() / 2.0, window->height() / 2.0);
        fingerDrag(middle, middle + QPointF(60, 0), 3);
        fingerDrag(middle, middle + QPointF(-60, 0), 3);
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(shownDayNumber(), u"10"_s);

        auto* tooltips = window->findChild<Quorvane::ToolTipController*>();
        QVERIFY(tooltips);
        tooltips->constellTooltip();
        QTRY_COMPARE(title->property("text").toString(), u"星座"_s);
        QCOMPARE(item(u"explanationText"_s)->property("text").toString(),
                 tooltips->tooltipmodal->descriptionText());

        auto* back = window->findChild<BackButtontoQuit*>();
        int quits = 0;
        back->setQuit([&] { ++quits; });
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(quits, 1);

        tap(item(u"explanationClose"_s));
        QTRY_VERIFY(!itemIn(window->contentItem(), u"explanationTitle"_s));
        QVERIFY(!ChineseCalendarController::modalpoped);
        fingerDrag(middle, middle + QPointF(-25, 0), 2);
        QTRY_COMPARE(shownDayNumber(), u"11"_s);
    }

    void pickedDayShowsThePageAtItsTop() {
        auto* page = ChineseCalendarController::ccc.data();
        QQuickItem* scroll = page->scrollRect;
        QVERIFY(scroll);
        const double bottom = scroll->property("contentHeight").toDouble() - scroll->height();
        QVERIFY(bottom > 0);
        scroll->setProperty("contentY", bottom);
        page->winman->openWindow(u"Calendar"_s);

        page->onCalendarDateUpdated(LocalDateTime::fromCivil(2024, 3, 1));
        QCOMPARE(page->winman->currentWindow(), u"CalendarDetail"_s);
        QCOMPARE(scroll->property("contentY").toDouble(), 0.0);
        QTRY_COMPARE(shownDayNumber(), u"1"_s);
    }

    // Chinese text may break between any two characters, and an English term
    // may hold spaces: the lists are laid out term by term, so that a line
    // breaks only between terms and no term is split over two lines.
    void listsBreakOnlyBetweenTerms() {
        LanguageLoader english;
        QVERIFY(english.install(u"en"_s));
        // The narrowest phone, where the list is narrowest.
        const QSize phone = window->size();
        window->resize(320, 640);
        const auto restore = qScopeGuard([&] { window->resize(phone); });
        auto* page = ChineseCalendarController::ccc.data();
        page->gotoday(LocalDateTime::fromCivil(2024, 2, 11, 10));
        auto* list = window->findChild<QQuickItem*>(u"notsuitable"_s);
        QVERIFY(list);
        const auto termsShown = [list] {
            QList<QQuickItem*> terms;
            for (QQuickItem* entry : list->childItems())
                for (QQuickItem* term : entry->childItems())
                    if (term->objectName() == u"term"_s && entry->isVisible())
                        terms.append(term);
            std::sort(terms.begin(), terms.end(), [](QQuickItem* a, QQuickItem* b) {
                const QPointF pa = a->mapToScene({}), pb = b->mapToScene({});
                return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
            });
            return terms;
        };
        const auto texts = [&] {
            QStringList texts;
            for (QQuickItem* term : termsShown())
                texts.append(term->property("text").toString());
            return texts;
        };
        QTRY_COMPARE(texts(), page->page().notsuitableTerms);
        QVERIFY2(page->page().notsuitableTerms.join(u'|').contains(u' '),
                 "some English terms of 2024-02-11 hold spaces");
        QSet<double> rows;
        for (QQuickItem* term : termsShown()) {
            const QPointF at = term->mapToItem(list, QPointF(0, 0));
            rows.insert(at.y());
            QCOMPARE(term->property("lineCount").toInt(), 1);
            QVERIFY(at.x() + term->width() <= list->width() + 0.5);
        }
        QVERIFY2(rows.size() > 1, "the list of 2024-02-11 takes several lines");
    }

    // The shared picture is the panel's rectangle: on the days with the
    // longest lists the whole content must still fall inside it.
    void shareLayoutFitsItsPanel() {
        auto* panel = window->findChild<QQuickItem*>(u"sharemodal"_s);
        auto* content = window->findChild<QQuickItem*>(u"shareContent"_s);
        QVERIFY(panel && content);
        panel->setVisible(true);
        for (const LocalDateTime day : {LocalDateTime::fromCivil(2024, 2, 11, 10),
                                        LocalDateTime::fromCivil(1900, 1, 1, 10)}) {
            ChineseCalendarController::ccc->gotoday(day);
            QTest::qWait(50);
            const QRectF shown =
                content->mapRectToItem(panel, QRectF(0, 0, content->width(), content->height()));
            QVERIFY2(shown.top() >= 0 && shown.bottom() <= panel->height() + 0.5,
                     qPrintable(u"content %1..%2 in a panel %3 high"_s.arg(shown.top())
                                    .arg(shown.bottom())
                                    .arg(panel->height())));
        }
        panel->setVisible(false);
    }

    // A view tall enough for the whole page never scrolls to its bottom, so
    // the hint that more follows must not stay.
    void scrollHintOnlyWhenThePageScrolls() {
        auto* hint = window->findChild<QQuickItem*>(u"scrollformore"_s);
        QVERIFY(hint);
        ChineseCalendarController::ccc->gotoday(LocalDateTime::fromCivil(2024, 2, 10, 10));
        QTRY_VERIFY(hint->isVisible());
        const int phoneHeight = window->height();
        window->setHeight(4000);
        QTRY_VERIFY(!hint->isVisible());
        window->setHeight(phoneHeight);
        QTRY_VERIFY(hint->isVisible());
    }

    // Save the day on its page, find it on the saved-dates screen, and open
    // it again from its row, each by a real tap.
    void aSavedDayOpensFromItsRow() {
        auto* page = ChineseCalendarController::ccc.data();
        page->gotoday(LocalDateTime::fromCivil(2024, 2, 10, 10));
        tap(item(u"saveButton"_s));
        QTRY_COMPARE(page->page().CalDetailFavText, u"已儲存"_s);
        tap(item(u"tabFavourites"_s));
        QTRY_COMPARE(page->winman->currentWindow(), u"Favourites"_s);
        QQuickItem* list = item(u"favouritesList"_s);
        QTRY_COMPARE(list->property("count").toInt(), 1);
        page->gotoday(LocalDateTime::fromCivil(2024, 3, 1, 10));
        page->winman->openWindow(u"Favourites"_s);
        const auto* content = list->property("contentItem").value<QQuickItem*>();
        QQuickItem* row = nullptr;
        for (QQuickItem* child : content->childItems())
            if (child->inherits("QQuickAbstractButton"))
                row = child;
        QVERIFY(row);
        // On the date, clear of the delete button at the row's end.
        tap(row, QPointF(40, 20));
        QTRY_COMPARE(page->winman->currentWindow(), u"CalendarDetail"_s);
        QTRY_COMPARE(shownDayNumber(), u"10"_s);
        FavouriteController::favc->saveFavourite();
        QCOMPARE(FavouriteController::favc->favlist.size(), 0);
    }

    void cleanupTestCase() {
        Instances::destroyAll();
        engine.reset();
    }
};

QTEST_MAIN(MainSceneTest)
#include "MainSceneTest.moc"
