#include "daytexts/DayTexts.h"

#include "localization/TermLookup.h"

#include "CalendarDomain.h"
#include "ChineseCalendarConvert.h"

using namespace Qt::StringLiterals;

QString DayTexts::gregorianDate(LocalDateTime day) {
    return QString::number(day.year()) + u"年"_s + QString::number(day.month()) + u"月"_s +
           QString::number(day.day()) + u"日"_s;
}

QString DayTexts::listLine(bool suitable, const std::string& engineList) {
    return (suitable ? u"宜: "_s : u"忌: "_s) +
           TermLookup::localize(QString::fromStdString(engineList));
}

DayRowTexts DayTexts::row(LocalDateTime day, bool suitable, const std::string& engineList,
                          const std::string& monthWord, const std::string& dayWord) {
    return {day, gregorianDate(day), listLine(suitable, engineList),
            QString::fromStdString(monthWord), QString::fromStdString(dayWord)};
}

DayRowTexts DayTexts::suitableRow(LocalDateTime day) {
    using Engine = ChineseCalendarConvert;
    Engine::setDate(day);
    return row(day, true, Engine::getgood(), Engine::getLunarMonthword(),
               Engine::getLunarDayword());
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
