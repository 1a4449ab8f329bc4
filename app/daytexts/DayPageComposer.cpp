#include "daytexts/DayPageComposer.h"

#include "daytexts/DayTexts.h"
#include "daytexts/UncertainDayTexts.h"
#include "localization/AppCulture.h"
#include "localization/PhraseJoin.h"
#include "localization/TermLookup.h"

#include "core/CalendarNames.h"
#include "facts/HourFortune.h"

#include <cstdlib>
#include <string>
#include <string_view>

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

QString text(std::string_view engineText) {
    return QString::fromUtf8(engineText.data(), qsizetype(engineText.size()));
}

QString translated(std::string_view engineText) {
    return TermLookup::translate(text(engineText));
}

// A term for a label that wraps: never broken across lines.
QString term(std::string_view engineText) {
    return PhraseJoin::unbroken(translated(engineText));
}

// A word and the unit after it, kept on one line: 甲辰年, JiaChen year.
QString withUnit(const QString& word, const QString& unit) {
    return PhraseJoin::join({word, unit}, u"\u00A0");
}

// Two characters looked up one by one: a pillar, or the two void branches.
QString pillar(const std::string& engineText) {
    return TermLookup::skyearthlocalize(text(engineText));
}

QString pillar(StemBranch p) {
    return pillar(almanac::names::pillar(p));
}

// Each term followed by one space, as the lookup's space-separated lists
// take them.
template <class Terms> QString spaced(const Terms& terms) {
    QString list;
    for (std::string_view t : terms)
        list += text(t) + u' ';
    return list;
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
// days lie between it and the page's date. A term the table lacks reads as
// 未有節氣資料 at the zero date.
QString solarTermLine(const almanac::SolarTermOfDay& solarTerm, LocalDateTime shown) {
    const LocalDateTime instant = solarTerm.at.value_or(LocalDateTime());
    const long long days = std::llabs(LocalDateTime::wholeDaysBetween(shown, instant));
    const QString unit = days == 1 ? TermLookup::label(QT_TRANSLATE_NOOP3("Term", "天", "one day"))
                                   : TermLookup::label(QT_TRANSLATE_NOOP("Term", "天"));
    return term(solarTerm.name()) + u' ' + AppCulture::generalDateTime(instant) + u'(' +
           withUnit(number(days), unit) + u')';
}

// A double hour's stem over its branch, each looked up.
QString hourWord(StemBranch hour) {
    return translated(almanac::names::at(almanac::names::k_stems, hour.stem)) + u'\n' +
           translated(almanac::names::at(almanac::names::k_branches, hour.branch));
}

// The clock hours of double hour k: 子 runs 23-01, 丑 01-03, ... 亥 21-23.
QString hourSpan(int k) {
    const auto twoDigits = [](int hour) {
        return u"%1"_s.arg(hour, 2, 10, QChar(u'0'));
    };
    return twoDigits((2 * k + 23) % 24) + u'\u2013' + twoDigits(2 * k + 1);
}

DayPageElements::HourKind hourKind(std::string_view mark) {
    if (mark == almanac::HourFortune::lucky)
        return DayPageElements::LuckyHour;
    if (mark == almanac::HourFortune::unlucky)
        return DayPageElements::UnluckyHour;
    return DayPageElements::NeutralHour;
}

} // namespace

DayPageComposer::DayPageComposer(DayPageElements& page)
    : page_(page) {}

void DayPageComposer::compose(const almanac::Day& d) {
    composeDateHead(d);
    composeLists(d);
    composeDayFacts(d);
    composeSolarTerms(d);
    page_.constell = translated(d.westernSign);
    composeDoubleHours(d);
    page_.uncertainText = UncertainDayTexts::explanation(d.uncertain);
    composeDatePicking(d);
    copyShareTwins();
}

void DayPageComposer::composeDateHead(const almanac::Day& d) {
    const LocalDateTime t = d.moment;
    page_.westerndate = PhraseJoin::join(
        {number(t.year()),
         TermLookup::label(QT_TRANSLATE_NOOP3("Term", "年", "after a Gregorian year")),
         TermLookup::label(k_gregorian_month_terms[std::size_t(t.month() - 1)])});
    page_.westerndate2 = TermLookup::label(k_weekday_terms[std::size_t(t.dayOfWeek())]);
    page_.westerndate3 = number(t.day());
    page_.westerndate3Color = t.dayOfWeek() == 0 ? k_sunday_red : k_weekday_black;

    const QString y = pillar(d.yearPillar);
    const QString lunarMonth = term(d.lunarMonthWord());
    const QString lunarDay = term(d.lunarDayWord());
    // The year pillar's animal changes at 立春, the lunar year's at the lunar
    // new year; between the two the head names both, lunar year first.
    const QString animals = d.yearAnimal == d.lunarYearAnimal
                                ? translated(d.lunarYearAnimal)
                                : translated(d.lunarYearAnimal) + u'/' + translated(d.yearAnimal);
    page_.chinesedate = PhraseJoin::join({withUnit(y, yearUnit()), u'(' + animals + u')',
                                          PhraseJoin::join({lunarMonth, lunarDay}, u", ")});
    page_.festival = DayTexts::festival(d);
    if (const int branch = d.dayPillar.branch; branch >= 0 && branch < 12)
        page_.animalimage = animalPicture(branch);
    page_.animalcaption = withUnit(term(d.dayAnimal), dayUnit());
    const QString yearLine = withUnit(y, yearUnit());
    const QString monthLine = withUnit(pillar(d.monthPillar), monthUnit());
    const QString dayLine = withUnit(pillar(d.dayPillar), dayUnit());
    page_.skyearthdate = yearLine + u'\n' + monthLine + u'\n' + dayLine;
    page_.shareskyearthdate = PhraseJoin::join({yearLine, monthLine, dayLine}, u", ");
}

void DayPageComposer::composeLists(const almanac::Day& d) {
    const QString good = text(DayTexts::activityList(d.suitable));
    const QString bad = text(DayTexts::activityList(d.unsuitable));
    page_.suitable = TermLookup::localize(good);
    page_.suitableTerms = TermLookup::localizeTerms(good);
    page_.notsuitable = TermLookup::localize(bad);
    page_.notsuitableTerms = TermLookup::localizeTerms(bad);
    // Each activity a tap target, with its name and Activity index.
    const auto tapTargets = [](const auto& activities, QStringList& names, QList<int>& ids) {
        names.clear();
        ids.clear();
        for (almanac::Activity a : activities) {
            names.append(DayTexts::activityName(a));
            ids.append(int(a));
        }
    };
    tapTargets(d.suitable, page_.suitableNames, page_.suitableIds);
    tapTargets(d.unsuitable, page_.notsuitableNames, page_.notsuitableIds);
    // A day warning (上朔, 歲破, 月破, 四離, 四絕, the first that holds)
    // replaces what the day suits; what it does not suit stays.
    page_.daywarning.clear();
    if (const std::string_view warning = d.warning(); !warning.empty()) {
        page_.suitable = translated(warning);
        page_.suitableTerms = QStringList{page_.suitable};
        page_.suitableNames.clear();
        page_.suitableIds.clear();
        page_.daywarning = page_.suitable;
    }
    const QString goodGods = spaced(d.goodSpirits);
    const QString badGods = spaced(d.badSpirits);
    page_.GoodGod = TermLookup::localize(goodGods);
    page_.GoodGodTerms = TermLookup::localizeTerms(goodGods);
    page_.BadGod = TermLookup::localize(badGods);
    page_.BadGodTerms = TermLookup::localizeTerms(badGods);
}

void DayPageComposer::composeDayFacts(const almanac::Day& d) {
    page_.Construct = term(d.construct);
    page_.Chung = withUnit(term(d.dayAnimal), dayUnit()) + u'\n' +
                  PhraseJoin::join({withUnit(clash(), term(d.clashAnimal)), term(d.sha)}, u", ") +
                  u"\n("_s + withUnit(clash(), pillar(d.clashPillar)) + u')';
    const auto god = [](const QString& name, std::string_view direction) {
        return PhraseJoin::join({PhraseJoin::unbroken(name), term(direction)}, u": ");
    };
    page_.HappyGod = god(TermLookup::label(QT_TRANSLATE_NOOP("Term", "喜神")), d.joyGod) + u'\n' +
                     god(TermLookup::label(QT_TRANSLATE_NOOP("Term", "財神")), d.wealthGod) +
                     u'\n' +
                     god(TermLookup::label(QT_TRANSLATE_NOOP("Term", "福神")), d.fortuneGod);
    page_.Baby = PhraseJoin::join(
        {term(d.foetusGod[0]), term(d.foetusGod[1]), term(d.foetusGod[2])}, u" · ", u" ");
    page_.twentyeightstar = withUnit(term(d.mansion), dayUnit());
    page_.naing = translated(d.naYin);
    page_.banjoe = translated(d.pengZu[0]) + u'\n' + translated(d.pengZu[1]);
}

void DayPageComposer::composeDoubleHours(const almanac::Day& d) {
    page_.Time.resize(k_double_hours);
    page_.TimeGood.resize(k_double_hours);
    page_.TimeKind.resize(k_double_hours);
    page_.TimeSpan.resize(k_double_hours);
    page_.TimeName.resize(k_double_hours);
    for (int k = 0; k < k_double_hours; ++k) {
        const almanac::DoubleHour& hour = d.hours[std::size_t(k)];
        page_.Time[k] = hourWord(hour.pillar);
        page_.TimeGood[k] = translated(hour.luck);
        page_.TimeKind[k] = hourKind(hour.luck);
        page_.TimeSpan[k] = hourSpan(k);
        page_.TimeName[k] = PhraseJoin::join(
            {pillar(hour.pillar), page_.TimeSpan[k], page_.TimeGood[k]}, u", ", u" ");
    }
}

void DayPageComposer::composeDatePicking(const almanac::Day& d) {
    page_.dayGod = PhraseJoin::join(
        {term(d.dayGod.name), term(almanac::twelvegods::ecliptic(d.dayGod))}, u" ");
    page_.dayGodYellow = d.dayGod.yellow;
    page_.HourGod.resize(k_double_hours);
    page_.HourGodYellow.resize(k_double_hours);
    for (int k = 0; k < k_double_hours; ++k) {
        const almanac::twelvegods::God& god = d.hours[std::size_t(k)].god;
        page_.HourGod[k] = term(god.name);
        page_.HourGodYellow[k] = god.yellow;
    }
    page_.nineStars = TermLookup::label(QT_TRANSLATE_NOOP("Term", "年%1 月%2 日%3"))
                          .arg(term(d.nineStarYear), term(d.nineStarMonth),
                               d.nineStarDay.empty() ? u"—"_s : term(d.nineStarDay));
    page_.seasonPeriod = d.seasonPeriod
                             ? TermLookup::label(QT_TRANSLATE_NOOP("Term", "%1第%2天"))
                                   .arg(term(d.seasonPeriod->name), number(d.seasonPeriod->day))
                             : QString();
    page_.pentad = translated(d.pentad);
    page_.moonPhase = d.moonPhase ? TermLookup::label(QT_TRANSLATE_NOOP("Term", "%1 · 下一個%2 %3"))
                                        .arg(term(d.moonPhase->name), term(d.moonPhase->nextName),
                                             AppCulture::generalDateTime(d.moonPhase->nextAt))
                                  : QString();
    std::string voidBranches(almanac::names::at(almanac::names::k_branches, d.voidBranches[0]));
    voidBranches += almanac::names::at(almanac::names::k_branches, d.voidBranches[1]);
    page_.xunkong = pillar(voidBranches);
    page_.taisui = term(d.taiSuiDirection);
}

void DayPageComposer::composeSolarTerms(const almanac::Day& d) {
    page_.lastsolar = solarTermLine(d.lastTerm, d.moment);
    page_.nextsolar = solarTermLine(d.nextTerm, d.moment);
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
