#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(almanacLog)

// The app's diagnostic log for developers: the Qt category "almanac" at two
// levels. install() also routes the engine's log lines here.
class Log {
public:
    static void info(const QString& line);
    static void error(const QString& line);

    static void install();
};
