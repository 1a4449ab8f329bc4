#include "people/PeopleController.h"

#include "localization/TermLookup.h"
#include "people/PeopleFormat.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include "core/CalendarDomain.h"

#include <algorithm>

using namespace Qt::StringLiterals;

PeopleController::PeopleController(QObject* parent)
    : QObject(parent)
    , settings_(Platform::current().settings) {}

void PeopleController::start() {
    const PeopleFormat::Read read = PeopleFormat::read(settings_->readText(settingsKey, {}));
    if (read.skipped > 0)
        Log::error(u"People: skipped %1 stored line(s) that were not a person"_s.arg(read.skipped));
    people_ = read.people;
    emit changed();
}

QStringList PeopleController::labels() const {
    QStringList labels;
    for (const Person& p : people_)
        labels.append(p.label());
    return labels;
}

bool PeopleController::add(const QString& name, const QString& yearText) {
    const QString trimmed = name.trimmed();
    const QString year = yearText.trimmed();
    const bool digits = !year.isEmpty() && year.size() <= 4 &&
                        std::ranges::all_of(year, [](QChar c) { return c >= u'0' && c <= u'9'; });
    const Person p{trimmed, digits ? year.toInt() : 0};
    QString problem;
    switch (Person::check(p.name, p.birthYear)) {
    case Person::Problem::EmptyName:
        problem = TermLookup::label(QT_TRANSLATE_NOOP("Term", "請輸入名字。"));
        break;
    case Person::Problem::NameTooLong:
        problem = TermLookup::label(QT_TRANSLATE_NOOP("Term", "名字最多 %1 個字。"))
                      .arg(Person::maxNameLength);
        break;
    case Person::Problem::NameNotText:
        problem = TermLookup::label(QT_TRANSLATE_NOOP("Term", "名字裡有不能用的字元。"));
        break;
    case Person::Problem::YearOutOfRange:
        problem = TermLookup::label(QT_TRANSLATE_NOOP("Term", "出生年份須在 %1 至 %2 之間。"))
                      .arg(almanac::CalendarDomain::firstYear)
                      .arg(almanac::CalendarDomain::lastYear);
        break;
    case Person::Problem::None:
        if (std::ranges::any_of(people_, [&p](const Person& o) { return o.name == p.name; }))
            problem = TermLookup::label(QT_TRANSLATE_NOOP("Term", "名單上已有這個名字。"));
        else if (full())
            problem = TermLookup::label(QT_TRANSLATE_NOOP("Term", "名單已滿，最多 %1 人。"))
                          .arg(Person::maxPeople);
        break;
    }
    setProblem(problem);
    if (!problem.isEmpty())
        return false;
    people_.append(p);
    store();
    return true;
}

void PeopleController::remove(int index) {
    if (index < 0 || index >= people_.size())
        return;
    people_.removeAt(index);
    store();
}

void PeopleController::clearProblem() {
    setProblem({});
}

void PeopleController::setProblem(const QString& problem) {
    if (problem == problem_)
        return;
    problem_ = problem;
    emit problemChanged();
}

void PeopleController::store() {
    settings_->writeText(settingsKey, PeopleFormat::write(people_));
    emit changed();
}
