#include "daytexts/DayTexts.h"

#include "localization/AppCulture.h"
#include "localization/TermLookup.h"

#include "CalendarDomain.h"
#include "ChineseCalendarConvert.h"

using namespace Qt::StringLiterals;

QString DayTexts::gregorianDate(LocalDateTime day) {
    return QString::number(day.year()) + u"年"_s + QString::number(day.month()) + u"月"_s +
           QString::number(day.day()) + u"日"_s;
}

QString DayTexts::listHeading(bool suitable) {
    return suitable ? TermLookup::label(QT_TRANSLATE_NOOP("Term", "宜"))
                    : TermLookup::label(QT_TRANSLATE_NOOP("Term", "忌"));
}

QString DayTexts::listLine(bool suitable, const std::string& engineList) {
    return listHeading(suitable) + u": "_s +
           TermLookup::localize(QString::fromStdString(engineList));
}

DayRowTexts DayTexts::row(LocalDateTime day, bool suitable, const std::string& engineList,
                          const std::string& monthWord, const std::string& dayWord) {
    DayRowTexts r;
    r.day = day;
    r.date = gregorianDate(day);
    r.list = listLine(suitable, engineList);
    r.listHeading = listHeading(suitable);
    r.listTerms = TermLookup::localizeTerms(QString::fromStdString(engineList));
    r.lunarMonth = QString::fromStdString(monthWord);
    r.lunarDay = QString::fromStdString(dayWord);
    return r;
}

DayRowTexts DayTexts::suitableRow(LocalDateTime day) {
    using Engine = ChineseCalendarConvert;
    Engine::setDate(day);
    return row(day, true, Engine::getgood(), Engine::getLunarMonthword(),
               Engine::getLunarDayword());
}

DayRowTexts DayTexts::searchRow(const AuspiciousDaySearch::Day& found, bool suitable) {
    DayRowTexts r = row(found.date, suitable, found.list, found.monthWord, found.dayWord);
    r.weekday = weekday(found.date);
    r.weekend = found.date.dayOfWeek() == 0 || found.date.dayOfWeek() == 6;
    r.score = score(found.score);
    return r;
}

QString DayTexts::weekday(LocalDateTime day) {
    return u"星期"_s + AppCulture::dayName(day.dayOfWeek());
}

QString DayTexts::score(int score) {
    if (score < 0)
        return u"\u2212"_s + QString::number(-score);
    return (score > 0 ? u"+"_s : QString()) + QString::number(score);
}

QString DayTexts::monthCellLabel(LocalDateTime day) {
    using Engine = ChineseCalendarConvert;
    if (day.year() < CalendarDomain::firstYear || day.year() > CalendarDomain::lastYear)
        return {};
    const LocalDateTime midnight = day.date();
    Engine::setDate(midnight);
    // The next term comes after the moment set, so a term at 00:00:00 is
    // already the last one and is not shown.
    if (Engine::nextsolarcal > midnight && Engine::nextsolarcal < midnight.addDays(1))
        return QString::fromStdString(Engine::nextsolorstring);
    return QString::fromStdString(Engine::getLunar_day() == 1 ? Engine::getLunarMonthword()
                                                              : Engine::getLunarDayword());
}
