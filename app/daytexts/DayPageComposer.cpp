#include "daytexts/DayPageComposer.h"

#include "daytexts/UncertainDayTexts.h"
#include "localization/AppCulture.h"
#include "localization/TermLookup.h"

#include "ChineseCalendarConvert.h"
#include "WesternCalendarConvert.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

const QColor k_sunday_red = QColor::fromRgbF(1, 0, 0, 1);
const QColor k_weekday_black = QColor::fromRgbF(0, 0, 0, 1);
constexpr int k_double_hours = 12;

QString number(long long n) {
    return QString::number(n);
}

QString text(const std::string& engineText) {
    return QString::fromStdString(engineText);
}

QString translated(const std::string& engineText) {
    return TermLookup::translate(text(engineText));
}

QString pillar(const std::string& engineText) {
    return TermLookup::skyearthlocalize(text(engineText));
}

// animal1 (rat, 子) ... animal12 (pig, 亥).
QUrl animalPicture(int branch) {
    return QUrl(u"qrc:/almanac/images/animal%1.svg"_s.arg(branch + 1));
}

// "立春 2/4/2024 4:27:00 PM(5天)": the term, its instant and how many whole
// days lie between it and the page's date.
QString solarTermLine(const std::string& name, LocalDateTime instant, LocalDateTime shown) {
    const long long days = LocalDateTime::wholeDaysBetween(shown, instant);
    return translated(name) + u' ' + AppCulture::generalDateTime(instant) + u'(' +
           number(std::llabs(days)) + u"天)"_s;
}

} // namespace

DayPageComposer::DayPageComposer(const std::array<QString, 7>& weekdayNames, DayPageElements& page)
    : calendardayofweek(weekdayNames)
    , page_(page) {}

void DayPageComposer::compose(LocalDateTime day) {
    currentdate = day;
    ChineseCalendarConvert::setDate(day);
    WesternCalendarConvert::setDate(day);
    composeDateHead();
    composeLists();
    composeDayFacts();
    composeSolarTerms();
    page_.constell = translated(WesternCalendarConvert::getConstellationWord());
    composeDoubleHours();
    page_.uncertainText = UncertainDayTexts::explanation(day);
    copyShareTwins();
}

void DayPageComposer::composeDateHead() {
    const LocalDateTime d = currentdate;
    page_.westerndate = number(d.year()) + u"年"_s + number(d.month()) + u"月"_s;
    page_.westerndate2 = u"星期"_s + calendardayofweek[std::size_t(d.dayOfWeek())];
    page_.westerndate3 = number(d.day());
    page_.westerndate3Color = d.dayOfWeek() == 0 ? k_sunday_red : k_weekday_black;

    using Engine = ChineseCalendarConvert;
    const QString y = pillar(Engine::getYearword());
    const QString lunarMonth = translated(Engine::getLunarMonthword());
    const QString lunarDay = translated(Engine::getLunarDayword());
    // The year pillar's animal changes at 立春, the lunar year's at the lunar
    // new year; between the two the head names both, lunar year first.
    const std::string pillarAnimal = Engine::getanimalyear();
    const std::string lunarAnimal = Engine::getlunaranimalyear();
    const QString animals = pillarAnimal == lunarAnimal
                                ? translated(lunarAnimal)
                                : translated(lunarAnimal) + u'/' + translated(pillarAnimal);
    page_.chinesedate = y + u"年("_s + animals + u')' + lunarMonth + lunarDay;
    if (const int branch = Engine::getanimaldaynumber(); branch >= 0 && branch < 12)
        page_.animalimage = animalPicture(branch);
    const QString m = pillar(Engine::getMonthword());
    const QString dd = pillar(Engine::getDayword());
    page_.skyearthdate = y + u"年\n"_s + m + u"月\n"_s + dd + u"日"_s;
    page_.shareskyearthdate = y + u"年"_s + m + u"月"_s + dd + u"日"_s;
}

void DayPageComposer::composeLists() {
    using Engine = ChineseCalendarConvert;
    page_.suitable = TermLookup::localize(text(Engine::getgood()));
    page_.notsuitable = TermLookup::localize(text(Engine::getbad()));
    // A day warning (上朔, 歲破, 月破, 四離, 四絕, the first that holds)
    // replaces what the day suits; what it does not suit stays.
    if (const std::string warning = Engine::getdaywarning(); !warning.empty())
        page_.suitable = translated(warning);
    page_.GoodGod = TermLookup::localize(text(Engine::getGod()));
    page_.BadGod = TermLookup::localize(text(Engine::getbadGod()));
}

void DayPageComposer::composeDayFacts() {
    using Engine = ChineseCalendarConvert;
    page_.Construct = translated(Engine::getconstructgod());
    page_.Chung = translated(Engine::getanimalday()) + u"日\n沖"_s +
                  translated(Engine::gethitanimalday()) + translated(Engine::getsharpdirection()) +
                  u"\n(沖"_s + pillar(Engine::gethitanimalword()) + u')';
    page_.HappyGod =
        TermLookup::label(QT_TRANSLATE_NOOP("Term", "喜神")) + translated(Engine::gethappygod()) +
        u'\n' + TermLookup::label(QT_TRANSLATE_NOOP("Term", "財神")) +
        translated(Engine::getmoneygod()) + u'\n' +
        TermLookup::label(QT_TRANSLATE_NOOP("Term", "福神")) + translated(Engine::getluckygod());
    const std::array<std::string, 3> baby = Engine::getbabygodword();
    page_.Baby = translated(baby[0]) + u' ' + translated(baby[1]) + u' ' + translated(baby[2]);
    page_.twentyeightstar = translated(Engine::gettwentyeightstarword()) + u"日"_s;
    page_.naing = translated(Engine::getnaingfiveelement());
    page_.banjoe =
        translated(Engine::getbanjoesky()) + u'\n' + translated(Engine::getbanjoeearth());
}

void DayPageComposer::composeDoubleHours() {
    using Engine = ChineseCalendarConvert;
    // Clock hours 0, 2, ... 22 give the double hours 子 to 亥. Each call moves
    // the engine's hour pillar, which is left on 亥 afterwards.
    page_.Time.resize(k_double_hours);
    page_.TimeGood.resize(k_double_hours);
    for (int k = 0; k < k_double_hours; ++k) {
        page_.Time[k] = text(Engine::getHourword2(2 * k));
        page_.TimeGood[k] = text(Engine::getTimeResult());
    }
}

void DayPageComposer::composeSolarTerms() {
    using Engine = ChineseCalendarConvert;
    page_.lastsolar = solarTermLine(Engine::lastsolorstring, Engine::lastsolarcal, currentdate);
    page_.nextsolar = solarTermLine(Engine::nextsolorstring, Engine::nextsolarcal, currentdate);
}

void DayPageComposer::copyShareTwins() {
    page_.sharewesterndate = page_.westerndate;
    page_.sharewesterndate2 = page_.westerndate2;
    page_.sharewesterndate3 = page_.westerndate3;
    page_.sharewesterndate3Color = page_.westerndate3Color;
    page_.sharechinesedate = page_.chinesedate;
    page_.sharesuitable = page_.suitable;
    page_.sharenotsuitable = page_.notsuitable;
    page_.shareGoodGod = page_.GoodGod;
    page_.shareBadGod = page_.BadGod;
    page_.shareConstruct = page_.Construct;
    page_.shareChung = page_.Chung;
    page_.shareHappyGod = page_.HappyGod;
    page_.shareBaby = page_.Baby;
    page_.sharetwentyeightstar = page_.twentyeightstar;
    page_.shareanimalimage = page_.animalimage;
    page_.shareTime = page_.Time;
    page_.shareTimeGood = page_.TimeGood;
}
