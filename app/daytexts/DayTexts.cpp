#include "daytexts/DayTexts.h"

#include "localization/TermLookup.h"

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
    return {day,
            gregorianDate(day),
            listLine(suitable, engineList),
            listHeading(suitable),
            TermLookup::localizeTerms(QString::fromStdString(engineList)),
            QString::fromStdString(monthWord),
            QString::fromStdString(dayWord)};
}

DayRowTexts DayTexts::suitableRow(LocalDateTime day) {
    using Engine = ChineseCalendarConvert;
    Engine::setDate(day);
    return row(day, true, Engine::getgood(), Engine::getLunarMonthword(),
               Engine::getLunarDayword());
}
