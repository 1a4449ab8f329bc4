#pragma once

#include "people/Person.h"

#include <QList>
#include <QString>

// The people as the settings store keeps them: one a line, the birth year,
// one space and the name ("1990 小明"). A name holds no line break, so no
// quoting is needed.
namespace PeopleFormat {

QString write(const QList<Person>& people);

struct Read {
    QList<Person> people;
    // Lines that were not a person, named a person already read, or came
    // after a full list; blank lines are not counted.
    int skipped = 0;
};

// Every good line in order, so a damaged value loses only its bad lines.
Read read(const QString& text);

} // namespace PeopleFormat
