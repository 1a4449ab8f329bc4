#include "people/PeopleFormat.h"

#include <algorithm>

QString PeopleFormat::write(const QList<Person>& people) {
    QString text;
    for (const Person& p : people)
        text += QString::number(p.birthYear) + u' ' + p.name + u'\n';
    return text;
}

PeopleFormat::Read PeopleFormat::read(const QString& text) {
    Read result;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype space = line.indexOf(u' ');
        const QStringView year = line.left(space);
        const bool digits =
            space > 0 && std::ranges::all_of(year, [](QChar c) { return c >= u'0' && c <= u'9'; });
        const Person p{space > 0 ? line.mid(space + 1).trimmed().toString() : QString(),
                       digits && year.size() <= 4 ? year.toInt() : 0};
        const bool known = std::ranges::any_of(
            result.people, [&p](const Person& other) { return other.name == p.name; });
        if (!digits || Person::check(p.name, p.birthYear) != Person::Problem::None || known ||
            result.people.size() == Person::maxPeople) {
            ++result.skipped;
            continue;
        }
        result.people.append(p);
    }
    return result;
}
