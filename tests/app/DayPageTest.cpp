#include "TestSupport.h"
#include "daypage/ChineseCalendarController.h"
#include "localization/LanguageLoader.h"
#include "localization/TermLookup.h"
#include "platform/Log.h"

#include "adapter/ChineseCalendarConvert.h"

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(LocalDateTime)

// UpdateUIdisplay's texts for chosen days, with the identity language (the
// terms as the engine writes them) unless a test installs another.
class DayPageTest : public QObject {
    Q_OBJECT

private:
    const DayPageElements& show(LocalDateTime day) {
        ChineseCalendarController::currentdate = day;
        page->UpdateUIdisplay();
        return page->page();
    }

    std::unique_ptr<ChineseCalendarController> page;

private slots:
    void init() { page = std::make_unique<ChineseCalendarController>(); }
    void cleanup() { page.reset(); }

    void dateHeadOfLunarNewYear();
    void chineseDateNamesBothAnimalsBeforeNewYear_data();
    void chineseDateNamesBothAnimalsBeforeNewYear();
    void dayFactsOfAJiaChenDay();
    void datePickingFactsOfTwoDays_data();
    void datePickingFactsOfTwoDays();
    void doubleHoursRunFromZiToHai_data();
    void doubleHoursRunFromZiToHai();
    void sundayIsRedOnPageAndTwin();
    void listsAreSingleSpacedWords();
    void dayWarningReplacesTheSuitableList();
    void lastSolarTermCountsWholeDays();
    void solarTermLineOfTheWorkedExample();
    void missingSolarTermShowsNoInfo();
    void termsGoThroughTheLookup();
    void pageReadsInEachLanguage_data();
    void pageReadsInEachLanguage();
    void saveControlFollowsTheSavedDates();
    void scrollHintShowsUntilNearTheBottom();
};

void DayPageTest::dateHeadOfLunarNewYear() {
    for (const LocalDateTime day : {civil(2024, 2, 10), civil(2024, 2, 10, 23, 59)}) {
        const DayPageElements& p = show(day);
        QCOMPARE(p.westerndate, u"2024年2月"_s);
        QCOMPARE(p.westerndate2, u"星期六"_s);
        QCOMPARE(p.westerndate3, u"10"_s);
        QCOMPARE(p.westerndate3Color, QColor::fromRgbF(0, 0, 0, 1));
        QCOMPARE(p.skyearthdate, u"甲辰年\n丙寅月\n甲辰日"_s);
        QCOMPARE(p.shareskyearthdate, u"甲辰年丙寅月甲辰日"_s);
        QCOMPARE(p.sharewesterndate, p.westerndate);
        QCOMPARE(p.sharewesterndate2, p.westerndate2);
        QCOMPARE(p.sharewesterndate3, p.westerndate3);
    }
}

void DayPageTest::chineseDateNamesBothAnimalsBeforeNewYear_data() {
    QTest::addColumn<LocalDateTime>("day");
    QTest::addColumn<QString>("chinesedate");
    QTest::addColumn<QUrl>("animalimage");
    QTest::newRow("new year's day") << civil(2024, 2, 10) << u"甲辰年(龍)正月初一"_s
                                    << QUrl(u"qrc:/almanac/images/animal5.svg"_s);
    QTest::newRow("after 立春, before new year")
        << civil(2024, 2, 5, 12) << u"甲辰年(兔/龍)十二月廿六"_s
        << QUrl(u"qrc:/almanac/images/animal12.svg"_s);
    QTest::newRow("a 子 day") << civil(1900, 1, 3) << u"己亥年(豬)十二月初三"_s
                              << QUrl(u"qrc:/almanac/images/animal1.svg"_s);
}

void DayPageTest::chineseDateNamesBothAnimalsBeforeNewYear() {
    QFETCH(LocalDateTime, day);
    QFETCH(QString, chinesedate);
    QFETCH(QUrl, animalimage);
    const DayPageElements& p = show(day);
    QCOMPARE(p.chinesedate, chinesedate);
    QCOMPARE(p.sharechinesedate, chinesedate);
    QCOMPARE(p.animalimage, animalimage);
    QCOMPARE(p.shareanimalimage, animalimage);
}

void DayPageTest::dayFactsOfAJiaChenDay() {
    const DayPageElements& p = show(civil(2024, 2, 10));
    QCOMPARE(p.Chung, u"龍日\n沖狗煞南\n(沖戊戌)"_s);
    QCOMPARE(p.animalcaption, u"龍日"_s);
    QVERIFY2(p.HappyGod.startsWith(u"喜神"_s) && p.HappyGod.contains(u"\n財神"_s) &&
                 p.HappyGod.contains(u"\n福神"_s),
             qPrintable(p.HappyGod));
    QCOMPARE(p.Baby.count(u' '), 2);
    QVERIFY(p.twentyeightstar.endsWith(u"日"_s));
    QCOMPARE(p.banjoe.count(u'\n'), 1);
    QVERIFY(p.banjoe.startsWith(u"甲不開倉"_s));
    QCOMPARE(p.naing, u"甲辰乙巳覆燈火"_s);
    QVERIFY(!p.Construct.isEmpty());
    QCOMPARE(p.shareConstruct, p.Construct);
    QCOMPARE(p.shareChung, p.Chung);
    QCOMPARE(p.shareHappyGod, p.HappyGod);
    QCOMPARE(p.shareBaby, p.Baby);
    QCOMPARE(p.sharetwentyeightstar, p.twentyeightstar);

    BracketTranslator language;
    QCoreApplication::installTranslator(&language);
    page->UpdateUIdisplay();
    QCoreApplication::removeTranslator(&language);
    // Every piece is looked up, and pieces outside Chinese are spaced, the
    // word and its unit without a break.
    QCOMPARE(page->page().Chung, u"<龍>\u00A0<日>\n<沖>\u00A0<狗>, <煞南>\n(<沖>\u00A0<戊><戌>)"_s);
    QVERIFY(page->page().HappyGod.startsWith(u"<喜神>: <"_s));
    QCOMPARE(page->page().animalcaption, u"<龍>\u00A0<日>"_s);
    QCOMPARE(page->page().TimeName.first(), u"<甲><子>, 23–01, <吉>"_s);

    // The 戊戌 day of 立春 2024: wood, as the NaYin table's balance has it.
    QCOMPARE(show(civil(2024, 2, 4)).naing, u"戊戌己亥平地木"_s);
}

void DayPageTest::datePickingFactsOfTwoDays_data() {
    QTest::addColumn<LocalDateTime>("day");
    QTest::addColumn<QString>("dayGod");
    QTest::addColumn<bool>("yellow");
    QTest::addColumn<QString>("hourGods");
    QTest::addColumn<QStringList>("section");
    // 寅 month, 辰 day: 青龍 on 子 for the day, on 辰 for the hours; the
    // 50th day from 冬至 2023-12-22; the new moon's day, shown from its
    // midnight.
    QTest::newRow("2024-02-10") << civil(2024, 2, 10) << u"金匱黃道"_s << true
                                << u"天牢|玄武|司命|勾陳|青龍|明堂|天刑|朱雀|金匱|天德|白虎|玉堂"_s
                                << QStringList{u"年三碧 月五黃 日五黃"_s,
                                               u"六九第6天"_s,
                                               u"蟄蟲始振"_s,
                                               u"新月 · 下一個新月 2/10/2024 6:59:11 AM"_s,
                                               u"寅卯"_s,
                                               u"東南偏東"_s};
    // 未 month, 辰 day; 初伏 begins on this 庚 day; 小暑 2024-07-06 + 5 days;
    // the day after 上弦.
    QTest::newRow("2024-07-15") << civil(2024, 7, 15) << u"白虎黑道"_s << false
                                << u"天牢|玄武|司命|勾陳|青龍|明堂|天刑|朱雀|金匱|天德|白虎|玉堂"_s
                                << QStringList{u"年三碧 月九紫 日二黑"_s,
                                               u"初伏第1天"_s,
                                               u"蟋蟀居壁"_s,
                                               u"盈凸月 · 下一個滿月 7/21/2024 6:17:09 PM"_s,
                                               u"申酉"_s,
                                               u"東南偏東"_s};
}

// The date-picking facts, through the term lookup like every text of the
// page: the day's god by the date, the hours' gods, the section's rows.
void DayPageTest::datePickingFactsOfTwoDays() {
    QFETCH(LocalDateTime, day);
    QFETCH(QString, dayGod);
    QFETCH(bool, yellow);
    QFETCH(QString, hourGods);
    QFETCH(QStringList, section);
    const DayPageElements& p = show(day);
    QCOMPARE(p.dayGod, dayGod);
    QCOMPARE(p.dayGodYellow, yellow);
    QCOMPARE(p.HourGod.join(u'|'), hourGods);
    QCOMPARE(p.HourGodYellow, (QList<bool>{false, false, true, false, true, true, false, false,
                                           true, true, false, true}));
    QCOMPARE((QStringList{p.nineStars, p.seasonPeriod, p.pentad, p.moonPhase, p.xunkong, p.taisui}),
             section);
    // A day outside every counted period leaves its row empty.
    QCOMPARE(show(civil(2024, 10, 1)).seasonPeriod, QString());
}

void DayPageTest::doubleHoursRunFromZiToHai_data() {
    QTest::addColumn<LocalDateTime>("day");
    QTest::newRow("midnight") << civil(2024, 2, 10, 0);
    QTest::newRow("morning") << civil(2024, 2, 10, 10, 30);
    QTest::newRow("late 子 hour") << civil(2024, 2, 10, 23, 30);
}

void DayPageTest::doubleHoursRunFromZiToHai() {
    QFETCH(LocalDateTime, day);
    ChineseCalendarConvert::setDate(civil(2030, 7, 1, 5));
    const DayPageElements& p = show(day);
    // The page reads its own day: the class-level engine stays where another
    // screen left it.
    QCOMPARE(ChineseCalendarConvert::currentdate, civil(2030, 7, 1, 5));
    QCOMPARE(ChineseCalendarConvert::hour.branch, 3);
    const QString branches = u"子丑寅卯辰巳午未申酉戌亥"_s;
    QCOMPARE(p.Time.size(), 12);
    QCOMPARE(p.TimeGood.size(), 12);
    // On a 甲 day the 子 hour is 甲子 and the 亥 hour 乙亥.
    QCOMPARE(p.Time.first(), u"甲\n子"_s);
    QCOMPARE(p.Time.last(), u"乙\n亥"_s);
    for (int k = 0; k < 12; ++k) {
        QCOMPARE(p.Time[k].size(), 3);
        QCOMPARE(p.Time[k].back(), branches[k]);
        QVERIFY2(QStringList({u"吉"_s, u"凶"_s, u"平"_s}).contains(p.TimeGood[k]),
                 qPrintable(p.TimeGood[k]));
    }
    QCOMPARE(p.shareTime, p.Time);
    QCOMPARE(p.shareTimeGood, p.TimeGood);
    // Each hour's clock span, and the hour told as one item.
    QCOMPARE(p.TimeSpan,
             (QStringList{u"23–01"_s, u"01–03"_s, u"03–05"_s, u"05–07"_s, u"07–09"_s, u"09–11"_s,
                          u"11–13"_s, u"13–15"_s, u"15–17"_s, u"17–19"_s, u"19–21"_s, u"21–23"_s}));
    QCOMPARE(p.TimeName.first(), u"甲子 23–01 "_s + p.TimeGood.first());
    QCOMPARE(p.TimeName.last(), u"乙亥 21–23 "_s + p.TimeGood.last());
}

void DayPageTest::sundayIsRedOnPageAndTwin() {
    const QColor red = QColor::fromRgbF(1, 0, 0, 1);
    const QColor black = QColor::fromRgbF(0, 0, 0, 1);
    const DayPageElements& sunday = show(civil(2024, 2, 11));
    QCOMPARE(sunday.westerndate2, u"星期日"_s);
    QCOMPARE(sunday.westerndate3Color, red);
    QCOMPARE(sunday.sharewesterndate3Color, red);
    const DayPageElements& monday = show(civil(2024, 2, 12));
    QCOMPARE(monday.westerndate2, u"星期一"_s);
    QCOMPARE(monday.westerndate3Color, black);
    QCOMPARE(monday.sharewesterndate3Color, black);
}

void DayPageTest::listsAreSingleSpacedWords() {
    const DayPageElements& p = show(civil(2024, 2, 10));
    QCOMPARE(p.suitable, u"開市 交易 立契 補垣 塞穴 填坑"_s);
    QCOMPARE(p.notsuitable, u"赴任 結婚姻 納釆問名 祭祀"_s);
    QCOMPARE(p.GoodGod, u"天巫"_s);
    QCOMPARE(p.BadGod, u"天狗 九空 厭對"_s);
    QCOMPARE(p.sharesuitable, p.suitable);
    QCOMPARE(p.sharenotsuitable, p.notsuitable);
    QCOMPARE(p.shareGoodGod, p.GoodGod);
    QCOMPARE(p.shareBadGod, p.BadGod);
}

// 2031-03-06 is both 上朔 and 歲破: the first warning in order wins.
void DayPageTest::dayWarningReplacesTheSuitableList() {
    BracketTranslator language;
    QCoreApplication::installTranslator(&language);
    const DayPageElements& p = show(civil(2031, 3, 6));
    QCoreApplication::removeTranslator(&language);
    QCOMPARE(p.suitable, u"<日值上朔 諸事不宜>"_s);
    QCOMPARE(p.sharesuitable, p.suitable);
    // Told apart from a list, so that the page can show it as a warning.
    QCOMPARE(p.daywarning, p.suitable);
    QCOMPARE(p.sharedaywarning, p.suitable);
    QVERIFY2(p.notsuitable.startsWith(u"<開市> <交易> <立契> "_s), qPrintable(p.notsuitable));
    QVERIFY2(p.BadGod.contains(u"<上朔> <歲破>"_s), qPrintable(p.BadGod));
    QCOMPARE(p.GoodGod, u""_s);
    // The next day without a warning shows its list again.
    const DayPageElements& plain = show(civil(2024, 2, 10));
    QCOMPARE(plain.daywarning, QString());
    QCOMPARE(plain.sharedaywarning, QString());
}

void DayPageTest::lastSolarTermCountsWholeDays() {
    const DayPageElements& p = show(civil(2024, 2, 10));
    QVERIFY2(p.lastsolar.startsWith(u"立春 2/4/2024 "_s), qPrintable(p.lastsolar));
    QVERIFY2(p.lastsolar.endsWith(u"PM(5天)"_s), qPrintable(p.lastsolar));
    QVERIFY2(p.nextsolar.startsWith(u"雨水 2/19/2024 "_s), qPrintable(p.nextsolar));
    QVERIFY2(p.nextsolar.endsWith(u"(9天)"_s), qPrintable(p.nextsolar));
}

void DayPageTest::solarTermLineOfTheWorkedExample() {
    SolarTermFixture table([](QString text) {
        return text.replace(u"2\t2024\t2\t4\t16\t27\t8\n"_s, u"2\t2024\t2\t4\t16\t27\t0\n"_s);
    });
    QCOMPARE(show(civil(2024, 2, 10)).lastsolar, u"立春 2/4/2024 4:27:00 PM(5天)"_s);
    // By 23:59 on the 10th six whole days have passed since the term.
    QCOMPARE(show(civil(2024, 2, 10, 23, 59)).lastsolar, u"立春 2/4/2024 4:27:00 PM(6天)"_s);
}

void DayPageTest::missingSolarTermShowsNoInfo() {
    SolarTermFixture table([](const QString& text) {
        QStringList kept;
        for (const QString& line : text.split(u'\n'))
            if (!line.contains(u"\t2024\t"_s))
                kept += line;
        return kept.join(u'\n');
    });
    const LocalDateTime day = civil(2024, 6, 1);
    const long long days = -LocalDateTime::wholeDaysBetween(day, LocalDateTime());
    const QString expected = u"未有節氣資料 1/1/0001 12:00:00 AM(%1天)"_s.arg(days);
    Log::install(); // the engine's lines go to the app's log, as at the app's start
    LogCapture log;
    const DayPageElements& p = show(day);
    QCOMPARE(p.lastsolar, expected);
    QCOMPARE(p.nextsolar, expected);
    // A table that is not whole is an error in the log, once.
    QCOMPARE(log.lines().filter(u"is not whole: term 0 of 2024 is missing"_s).size(), 1);
    show(civil(2024, 6, 2));
    QCOMPARE(log.lines().filter(u"is not whole"_s).size(), 1);
}

void DayPageTest::termsGoThroughTheLookup() {
    BracketTranslator language;
    QCoreApplication::installTranslator(&language);
    const DayPageElements& p = show(civil(2024, 2, 10));
    QCoreApplication::removeTranslator(&language);
    QCOMPARE(p.skyearthdate, u"<甲><辰>\u00A0<年>\n<丙><寅>\u00A0<月>\n<甲><辰>\u00A0<日>"_s);
    QCOMPARE(p.westerndate, u"2024 <年> <2月>"_s);
    QCOMPARE(p.westerndate2, u"<星期六>"_s);
    QCOMPARE(p.Time.first(), u"<甲>\n<子>"_s);
    QVERIFY2(p.lastsolar.endsWith(u"(5\u00A0<天>)"_s), qPrintable(p.lastsolar));
    QVERIFY2(p.lastsolar.startsWith(u"<立春> "_s), qPrintable(p.lastsolar));
    QCOMPARE(p.constell, u"<水瓶座>"_s);
}

// A few elements of 2024-02-10 in each language: the words change, the
// numbers and the date formats do not. A word and its unit, and a term of
// several words, are held together by non-breaking spaces (shown as _ here).
void DayPageTest::pageReadsInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char* language, const char* element, const QString& shown) {
        QTest::addRow("%s %s", language, element)
            << QString::fromLatin1(language) << QByteArray(element) << shown;
    };
    row("en", "westerndate", u"2024 · February"_s);
    row("en", "westerndate2", u"Saturday"_s);
    row("en", "chinesedate", u"JiaChen_year (Dragon) 1st_month, day_1"_s);
    row("en", "skyearthdate", u"JiaChen_year\nBingYin_month\nJiaChen_day"_s);
    row("en", "shareskyearthdate", u"JiaChen_year, BingYin_month, JiaChen_day"_s);
    row("en", "suitableTerms",
        u"Open for business|Trade|Sign contracts|Mend walls|"
        u"Stop up holes|Fill in pits"_s);
    row("en", "BadGodTerms", u"Heavenly Dog|Nine Voids|Opposite Loathing"_s);
    row("en", "Construct", u"Full_day"_s);
    row("en", "Chung", u"Dragon_day\nClash_Dog, Sha_South\n(Clash_WuXu)"_s);
    row("en", "HappyGod",
        u"God_of_Joy: Northeast\nGod_of_Wealth: Northeast\n"
        u"God_of_Fortune: North"_s);
    row("en", "twentyeightstar", u"Root_day"_s);
    row("en", "lastsolar", u"Start_of_Spring 2/4/2024 4:27:08 PM(5_days)"_s);
    row("en", "constell", u"Aquarius"_s);
    row("en", "TimeGood",
        u"Lucky|Lucky|Lucky|Neutral|Neutral|Lucky|Unlucky|Lucky|Lucky|"
        u"Neutral|Unlucky|Neutral"_s);
    row("en", "CalDetailFavText", u"Save"_s);
    row("en", "dayGod", u"Golden_Casket Yellow_Path"_s);
    row("en", "nineStars", u"year Three_Jade, month Five_Yellow, day Five_Yellow"_s);
    row("en", "seasonPeriod", u"sixth_nine, day 6"_s);
    row("en", "pentad", u"Hibernating insects stir"_s);
    row("en", "moonPhase", u"New_moon · next First_quarter 2/16/2024 11:00:57 PM"_s);
    row("en", "xunkong", u"YinMao"_s);
    row("en", "taisui", u"east-southeast"_s);
    row("zh_CN", "westerndate", u"2024年2月"_s);
    row("zh_CN", "westerndate2", u"星期六"_s);
    row("zh_CN", "chinesedate", u"甲辰年(龙)正月初一"_s);
    row("zh_CN", "notsuitableTerms", u"赴任|结婚姻|纳采问名|祭祀"_s);
    row("zh_CN", "BadGodTerms", u"天狗|九空|厌对"_s);
    row("zh_CN", "Chung", u"龙日\n冲狗煞南\n(冲戊戌)"_s);
    row("zh_CN", "HappyGod", u"喜神东北\n财神东北\n福神北"_s);
    row("zh_CN", "lastsolar", u"立春 2/4/2024 4:27:08 PM(5天)"_s);
    row("zh_CN", "CalDetailFavText", u"保存"_s);
    row("zh_CN", "dayGod", u"金匮黄道"_s);
    row("zh_CN", "nineStars", u"年三碧 月五黄 日五黄"_s);
    row("zh_CN", "pentad", u"蛰虫始振"_s);
    row("zh_CN", "moonPhase", u"新月 · 下一个上弦 2/16/2024 11:00:57 PM"_s);
    row("zh_TW", "westerndate", u"2024年2月"_s);
    row("zh_TW", "chinesedate", u"甲辰年(龍)正月初一"_s);
    row("zh_TW", "skyearthdate", u"甲辰年\n丙寅月\n甲辰日"_s);
    row("zh_TW", "notsuitableTerms", u"赴任|結婚姻|納采問名|祭祀"_s);
    row("zh_TW", "Chung", u"龍日\n沖狗煞南\n(沖戊戌)"_s);
    row("zh_TW", "Baby", u"門 雞棲 內東"_s);
    row("zh_TW", "CalDetailFavText", u"儲存"_s);
}

void DayPageTest::pageReadsInEachLanguage() {
    QFETCH(QString, language);
    QFETCH(QByteArray, element);
    QFETCH(QString, shown);
    LanguageLoader loader;
    QVERIFY(loader.install(language));
    const DayPageElements& p = show(civil(2024, 2, 10, 9));
    const QVariant value = p.property(element.constData());
    QVERIFY(value.isValid());
    const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(u'|')
                                                                  : value.toString();
    QCOMPARE(QString(text).replace(QChar::Nbsp, u'_'), shown);
}

void DayPageTest::saveControlFollowsTheSavedDates() {
    QCOMPARE(show(civil(2024, 2, 10)).CalDetailFavText, u"儲存"_s);
    QCOMPARE(page->page().CalDetailFavIcon, page->NotFavouriteHeart);

    SavedDays saved;
    page->setSavedDates(&saved);
    saved.days.push_back(civil(2024, 2, 10, 9, 30));
    page->UpdateUIdisplay();
    QCOMPARE(page->page().CalDetailFavText, u"已儲存"_s);
    QCOMPARE(page->page().CalDetailFavIcon, page->FavouriteHeart);

    saved.days.clear();
    page->UpdateUIdisplay();
    QCOMPARE(page->page().CalDetailFavText, u"儲存"_s);
    QCOMPARE(page->page().CalDetailFavIcon, page->NotFavouriteHeart);
}

void DayPageTest::scrollHintShowsUntilNearTheBottom() {
    QVERIFY(page->scrollformore());
    const QList<std::pair<float, bool>> positions = {{1.f, true},    {0.5f, true}, {0.1f, true},
                                                     {0.09f, false}, {0.f, false}, {0.2f, true}};
    for (const auto& [value, shown] : positions) {
        page->ScrollbarCallback(value);
        QCOMPARE(page->scrollformore(), shown);
    }
}

QTEST_GUILESS_MAIN(DayPageTest)
#include "DayPageTest.moc"
