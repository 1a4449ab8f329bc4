#include "daypage/ToolTipController.h"
#include "TestSupport.h"
#include "daypage/ChineseCalendarController.h"
#include "localization/LanguageLoader.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Quorvane::ToolTipController;

// The explanations of the day page's terms: each operation's two terms, the
// one shared window, the page's pop-up flag, and a lookup at every opening.
class ToolTipControllerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ChineseCalendarController> page;
    std::unique_ptr<ModalWindow> window;
    std::unique_ptr<ToolTipController> tooltips;

private slots:
    void init() {
        page = std::make_unique<ChineseCalendarController>();
        ChineseCalendarController::modalpoped = false;
        window = std::make_unique<ModalWindow>();
        tooltips = std::make_unique<ToolTipController>();
        tooltips->tooltipmodal = window.get();
        // As the main scene links them.
        connect(tooltips.get(), &ToolTipController::opened, page.get(),
                &ChineseCalendarController::modalopennotify);
    }
    void cleanup() {
        tooltips.reset();
        window.reset();
        page.reset();
    }

    void eachOperationShowsItsTerm_data();
    void eachOperationShowsItsTerm();
    void textsAreLookedUpAtEachOpening();
    void withoutAWindowNothingOpens();
};

void ToolTipControllerTest::eachOperationShowsItsTerm_data() {
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<QString>("title");
    const QList<std::pair<const char*, const char*>> operations = {
        {"ChineseDateTooltip", "農曆"},
        {"SkyEarthTooltip", "干支"},
        {"SuitableTooltip", "宜"},
        {"NotSuitableTooltip", "忌"},
        {"GoodGodTooltip", "吉神"},
        {"BadGodTooltip", "凶神"},
        {"ChungTooltip", "沖"},
        {"ConstructTooltip", "十二建除"},
        {"HappyGodTooltip", "喜神"},
        {"BadyTooltip", "每日胎神"},
        {"starTooltip", "廿八星宿"},
        {"naingTooltip", "納音五行"},
        {"banjoeTooltip", "彭祖百忌"},
        {"lastsolarTooltip", "上個節氣"},
        {"nextsolarTooltip", "下個節氣"},
        {"constellTooltip", "星座"},
        {"datePickingTooltip", "擇吉參考"},
    };
    QCOMPARE(operations.size(), qsizetype(ToolTipController::explanations().size()));
    for (const auto& [operation, title] : operations)
        QTest::newRow(operation) << QByteArray(operation) << QString::fromUtf8(title);
}

// The title term and its description term, the title followed by "tooltip",
// both through the term lookup, in the one window, which opens and tells the
// page that a pop-up covers it.
void ToolTipControllerTest::eachOperationShowsItsTerm() {
    QFETCH(QByteArray, operation);
    QFETCH(QString, title);
    BracketTranslator language;
    QCoreApplication::installTranslator(&language);
    QVERIFY(QMetaObject::invokeMethod(tooltips.get(), operation.constData()));
    QCoreApplication::removeTranslator(&language);
    QVERIFY(window->isOpen());
    QCOMPARE(window->titleText(), u'<' + title + u'>');
    QCOMPARE(window->descriptionText(), u'<' + title + u"tooltip>"_s);
    QVERIFY(ChineseCalendarController::modalpoped);
}

// Nothing is kept between openings: a second one, with the window still
// open, looks both texts up again in the language now installed and replaces
// them in the same window.
void ToolTipControllerTest::textsAreLookedUpAtEachOpening() {
    QSignalSpy applied(window.get(), &ModalWindow::textsApplied);
    tooltips->SuitableTooltip();
    QCOMPARE(window->titleText(), u"宜"_s);
    LanguageLoader english;
    QVERIFY(english.install(u"en"_s));
    tooltips->SuitableTooltip();
    QCOMPARE(window->titleText(), u"Suitable"_s);
    QVERIFY(window->descriptionText().startsWith(u"Suitable lists the activities"_s));
    tooltips->ChungTooltip();
    QCOMPARE(window->titleText(), u"Clash"_s);
    QVERIFY(window->descriptionText().startsWith(u"Every day's earthly branch"_s));
    QCOMPARE(applied.count(), 3);
    QVERIFY(window->isOpen());
}

void ToolTipControllerTest::withoutAWindowNothingOpens() {
    tooltips->tooltipmodal = nullptr;
    LogCapture log;
    tooltips->starTooltip();
    QCOMPARE(log.lines(), QStringList{u"No window for the explanations"_s});
    QVERIFY(!ChineseCalendarController::modalpoped);
}

QTEST_GUILESS_MAIN(ToolTipControllerTest)
#include "ToolTipControllerTest.moc"
