#pragma once

// Writes a report when the app dies of an uncaught exception or a fatal
// signal. May be switched on from any thread.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void setReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};
