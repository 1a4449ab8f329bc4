#include "daytexts/DayPageComposer.h"

#include "daytexts/DayTexts.h"
#include "daytexts/UncertainDayTexts.h"
#include "localization/AppCulture.h"
#include "localization/PhraseJoin.h"
#include "localization/TermLookup.h"

#include "ChineseCalendarConvert.h"
#include "HourFortune.h"
#include "WesternCalendarConvert.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

const QColor k_sunday_red = QColor::fromRgbF(1, 0, 0, 1);
const QColor k_weekday_black = QColor::fromRgbF(0, 0, 0, 1);
constexpr int k_double_hours = 12;

// The weekday line, 星期 and the day's name, is one term: other languages
// write it as one word.
constexpr std::array<const char*, 7> k_weekday_terms = {
    QT_TRANSLATE_NOOP("Term", "星期日"), QT_TRANSLATE_NOOP("Term", "星期一"),
    QT_TRANSLATE_NOOP("Term", "星期二"), QT_TRANSLATE_NOOP("Term", "星期三"),
    QT_TRANSLATE_NOOP("Term", "星期四"), QT_TRANSLATE_NOOP("Term", "星期五"),
    QT_TRANSLATE_NOOP("Term", "星期六")};

// A Gregorian month number and its 月 are one term, so that a language can
// name the month.
constexpr std::array<const char*, 12> k_gregorian_month_terms = {
    QT_TRANSLATE_NOOP("Term", "1月"),  QT_TRANSLATE_NOOP("Term", "2月"),
    QT_TRANSLATE_NOOP("Term", "3月"),  QT_TRANSLATE_NOOP("Term", "4月"),
    QT_TRANSLATE_NOOP("Term", "5月"),  QT_TRANSLATE_NOOP("Term", "6月"),
    QT_TRANSLATE_NOOP("Term", "7月"),  QT_TRANSLATE_NOOP("Term", "8月"),
    QT_TRANSLATE_NOOP("Term", "9月"),  QT_TRANSLATE_NOOP("Term", "10月"),
    QT_TRANSLATE_NOOP("Term", "11月"), QT_TRANSLATE_NOOP("Term", "12月")};

QString number(long long n) {
    return QString::number(n);
}

QString text(const std::string& engineText) {
    return QString::fromStdString(engineText);
}

QString translated(const std::string& engineText) {
    return TermLookup::translate(text(engineText));
}

// A term for a label that wraps: never broken across lines.
QString term(const std::string& engineText) {
    return PhraseJoin::unbroken(translated(engineText));
}

// A word and the unit after it, kept on one line: 甲辰年, JiaChen year.
QString withUnit(const QString& word, const QString& unit) {
    return PhraseJoin::join({word, unit}, u"\u00A0");
}

QString pillar(const std::string& engineText) {
    return TermLookup::skyearthlocalize(text(engineText));
}

// The units after a pillar and after a day's animal or mansion.
QString yearUnit() {
    return TermLookup::label(QT_TRANSLATE_NOOP("Term", "年"));
}
QString monthUnit() {
    return TermLookup::label(QT_TRANSLATE_NOOP("Term", "月"));
}
QString dayUnit() {
    return TermLookup::label(QT_TRANSLATE_NOOP("Term", "日"));
}
QString clash() {
    return TermLookup::label(QT_TRANSLATE_NOOP("Term", "沖"));
}

// animal1 (rat, 子) ... animal12 (pig, 亥).
QUrl animalPicture(int branch) {
    return QUrl(u"qrc:/almanac/images/animal%1.svg"_s.arg(branch + 1));
}

// "立春 2/4/2024 4:27:00 PM(5天)": the term, its instant and how many whole
// days lie between it and the page's date.
QString solarTermLine(const std::string& name, LocalDateTime instant, LocalDateTime shown) {
    const long long days = std::llabs(LocalDateTime::wholeDaysBetween(shown, instant));
    const QString unit = days == 1 ? TermLookup::label(QT_TRANSLATE_NOOP3("Term", "天", "one day"))
                                   : TermLookup::label(QT_TRANSLATE_NOOP("Term", "天"));
    return term(name) + u' ' + AppCulture::generalDateTime(instant) + u'(' +
           withUnit(number(days), unit) + u')';
}

// A double hour's stem over its branch, each looked up.
QString hourWord(const std::string& engineText) {
    QStringList lines = text(engineText).split(u'\n');
    for (QString& line : lines)
        line = TermLookup::translate(line);
    return lines.join(u'\n');
}

// The clock hours of double hour k: 子 runs 23-01, 丑 01-03, ... 亥 21-23.
QString hourSpan(int k) {
    const auto twoDigits = [](int hour) {
        return u"%1"_s.arg(hour, 2, 10, QChar(u'0'));
    };
    return twoDigits((2 * k + 23) % 24) + u'\u2013' + twoDigits(2 * k + 1);
}

DayPageElements::HourKind hourKind(const std::string& mark) {
    if (mark == HourFortune::lucky)
        return DayPageElements::LuckyHour;
    if (mark == HourFortune::unlucky)
        return DayPageElements::UnluckyHour;
    return DayPageElements::NeutralHour;
}

} // namespace

DayPageComposer::DayPageComposer(DayPageElements& page)
    : page_(page) {}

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
    composeDatePicking();
    copyShareTwins();
}

void DayPageComposer::composeDateHead() {
    const LocalDateTime d = currentdate;
    page_.westerndate = PhraseJoin::join(
        {number(d.year()),
         TermLookup::label(QT_TRANSLATE_NOOP3("Term", "年", "after a Gregorian year")),
         TermLookup::label(k_gregorian_month_terms[std::size_t(d.month() - 1)])});
    page_.westerndate2 = TermLookup::label(k_weekday_terms[std::size_t(d.dayOfWeek())]);
    page_.westerndate3 = number(d.day());
    page_.westerndate3Color = d.dayOfWeek() == 0 ? k_sunday_red : k_weekday_black;

    using Engine = ChineseCalendarConvert;
    const QString y = pillar(Engine::getYearword());
    const QString lunarMonth = term(Engine::getLunarMonthword());
    const QString lunarDay = term(Engine::getLunarDayword());
    // The year pillar's animal changes at 立春, the lunar year's at the lunar
    // new year; between the two the head names both, lunar year first.
    const std::string pillarAnimal = Engine::getanimalyear();
    const std::string lunarAnimal = Engine::getlunaranimalyear();
    const QString animals = pillarAnimal == lunarAnimal
                                ? translated(lunarAnimal)
                                : translated(lunarAnimal) + u'/' + translated(pillarAnimal);
    page_.chinesedate = PhraseJoin::join({withUnit(y, yearUnit()), u'(' + animals + u')',
                                          PhraseJoin::join({lunarMonth, lunarDay}, u", ")});
    page_.festival = DayTexts::festival();
    if (const int branch = Engine::getanimaldaynumber(); branch >= 0 && branch < 12)
        page_.animalimage = animalPicture(branch);
    page_.animalcaption = withUnit(term(Engine::getanimalday()), dayUnit());
    const QString yearLine = withUnit(y, yearUnit());
    const QString monthLine = withUnit(pillar(Engine::getMonthword()), monthUnit());
    const QString dayLine = withUnit(pillar(Engine::getDayword()), dayUnit());
    page_.skyearthdate = yearLine + u'\n' + monthLine + u'\n' + dayLine;
    page_.shareskyearthdate = PhraseJoin::join({yearLine, monthLine, dayLine}, u", ");
}

void DayPageComposer::composeLists() {
    using Engine = ChineseCalendarConvert;
    const QString good = text(Engine::getgood());
    const QString bad = text(Engine::getbad());
    page_.suitable = TermLookup::localize(good);
    page_.suitableTerms = TermLookup::localizeTerms(good);
    page_.notsuitable = TermLookup::localize(bad);
    page_.notsuitableTerms = TermLookup::localizeTerms(bad);
    // Each activity a tap target, with its name and Activity index.
    const auto tapTargets = [](const std::vector<Activity>& activities, QStringList& names,
                               QList<int>& ids) {
        names.clear();
        ids.clear();
        for (Activity a : activities) {
            names.append(DayTexts::activityName(a));
            ids.append(int(a));
        }
    };
    tapTargets(Engine::getgoodactivities(), page_.suitableNames, page_.suitableIds);
    tapTargets(Engine::getbadactivities(), page_.notsuitableNames, page_.notsuitableIds);
    // A day warning (上朔, 歲破, 月破, 四離, 四絕, the first that holds)
    // replaces what the day suits; what it does not suit stays.
    page_.daywarning.clear();
    if (const std::string warning = Engine::getdaywarning(); !warning.empty()) {
        page_.suitable = translated(warning);
        page_.suitableTerms = QStringList{page_.suitable};
        page_.suitableNames.clear();
        page_.suitableIds.clear();
        page_.daywarning = page_.suitable;
    }
    const QString goodGods = text(Engine::getGod());
    const QString badGods = text(Engine::getbadGod());
    page_.GoodGod = TermLookup::localize(goodGods);
    page_.GoodGodTerms = TermLookup::localizeTerms(goodGods);
    page_.BadGod = TermLookup::localize(badGods);
    page_.BadGodTerms = TermLookup::localizeTerms(badGods);
}

void DayPageComposer::composeDayFacts() {
    using Engine = ChineseCalendarConvert;
    page_.Construct = term(Engine::getconstructgod());
    page_.Chung = withUnit(term(Engine::getanimalday()), dayUnit()) + u'\n' +
                  PhraseJoin::join({withUnit(clash(), term(Engine::gethitanimalday())),
                                    term(Engine::getsharpdirection())},
                                   u", ") +
                  u"\n("_s + withUnit(clash(), pillar(Engine::gethitanimalword())) + u')';
    const auto god = [](const QString& name, const std::string& direction) {
        return PhraseJoin::join({PhraseJoin::unbroken(name), term(direction)}, u": ");
    };
    page_.HappyGod =
        god(TermLookup::label(QT_TRANSLATE_NOOP("Term", "喜神")), Engine::gethappygod()) + u'\n' +
        god(TermLookup::label(QT_TRANSLATE_NOOP("Term", "財神")), Engine::getmoneygod()) + u'\n' +
        god(TermLookup::label(QT_TRANSLATE_NOOP("Term", "福神")), Engine::getluckygod());
    const std::array<std::string, 3> baby = Engine::getbabygodword();
    page_.Baby = PhraseJoin::join({term(baby[0]), term(baby[1]), term(baby[2])}, u" · ", u" ");
    page_.twentyeightstar = withUnit(term(Engine::gettwentyeightstarword()), dayUnit());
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
    page_.TimeKind.resize(k_double_hours);
    page_.TimeSpan.resize(k_double_hours);
    page_.TimeName.resize(k_double_hours);
    for (int k = 0; k < k_double_hours; ++k) {
        const std::string word = Engine::getHourword2(2 * k);
        page_.Time[k] = hourWord(word);
        const std::string mark = Engine::getTimeResult();
        page_.TimeGood[k] = translated(mark);
        page_.TimeKind[k] = hourKind(mark);
        page_.TimeSpan[k] = hourSpan(k);
        page_.TimeName[k] = PhraseJoin::join(
            {pillar(Engine::getHourword()), page_.TimeSpan[k], page_.TimeGood[k]}, u", ", u" ");
    }
}

void DayPageComposer::composeDatePicking() {
    using Engine = ChineseCalendarConvert;
    const auto godText = [](const twelvegods::God& god) {
        return term(std::string(god.name));
    };
    const twelvegods::God& day = Engine::getdaygod12();
    page_.dayGod =
        PhraseJoin::join({godText(day), term(std::string(twelvegods::ecliptic(day)))}, u" ");
    page_.dayGodYellow = day.yellow;
    page_.HourGod.resize(k_double_hours);
    page_.HourGodYellow.resize(k_double_hours);
    for (int k = 0; k < k_double_hours; ++k) {
        page_.HourGod[k] = godText(Engine::gethourgod12(k));
        page_.HourGodYellow[k] = Engine::gethourgod12(k).yellow;
    }
    const std::string dayStar(Engine::getninestarday());
    page_.nineStars = TermLookup::label(QT_TRANSLATE_NOOP("Term", "年%1 月%2 日%3"))
                          .arg(term(std::string(Engine::getninestaryear())),
                               term(std::string(Engine::getninestarmonth())),
                               dayStar.empty() ? u"—"_s : term(dayStar));
    const auto period = Engine::getseasonperiod();
    page_.seasonPeriod = period ? TermLookup::label(QT_TRANSLATE_NOOP("Term", "%1第%2天"))
                                      .arg(term(std::string(period->name)), number(period->day))
                                : QString();
    page_.pentad = translated(std::string(Engine::getpentad()));
    const auto moon = Engine::getmoonphase();
    page_.moonPhase =
        moon ? TermLookup::label(QT_TRANSLATE_NOOP("Term", "%1 · 下一個%2 %3"))
                   .arg(term(std::string(moon->name)), term(std::string(moon->nextName)),
                        AppCulture::generalDateTime(moon->nextAt))
             : QString();
    page_.xunkong = pillar(Engine::getxunkong());
    page_.taisui = term(std::string(Engine::gettaisuidirection()));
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
    page_.sharedaywarning = page_.daywarning;
    page_.sharesuitableTerms = page_.suitableTerms;
    page_.sharenotsuitableTerms = page_.notsuitableTerms;
    page_.shareGoodGodTerms = page_.GoodGodTerms;
    page_.shareBadGodTerms = page_.BadGodTerms;
    page_.shareConstruct = page_.Construct;
    page_.shareChung = page_.Chung;
    page_.shareHappyGod = page_.HappyGod;
    page_.shareBaby = page_.Baby;
    page_.sharetwentyeightstar = page_.twentyeightstar;
    page_.shareanimalimage = page_.animalimage;
    page_.shareTime = page_.Time;
    page_.shareTimeGood = page_.TimeGood;
    page_.shareTimeKind = page_.TimeKind;
}
