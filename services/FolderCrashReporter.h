#pragma once

#include "services/CrashReporter.h"

#include <QMutex>
#include <QString>

// Crash reports in a folder of the device (the data folder's crashes/).
// Switched on, it first names the stacks of the reports an earlier run left
// there and logs each one, then catches what ends the process: an uncaught
// exception (std::terminate) and the signals SIGSEGV, SIGABRT, SIGFPE and
// SIGBUS (on the thread's own stack: a stack overflow goes unreported).
// Each such end writes one report (CrashWriter) and then runs its
// course, so the process still dies as it would have.
class FolderCrashReporter final : public CrashReporter {
public:
    FolderCrashReporter(QString folder, QString version);
    ~FolderCrashReporter() override;

    void setReportUncaughtExceptionsAsFatal(bool fatal) override;

    QString folder() const { return folder_; }

    // Names and logs the reports of earlier runs that have raw frames, and
    // rewrites them with the named stack.
    void reportEarlierCrashes();

private:
    const QString folder_;
    const QString version_;
    QMutex mutex_;
    bool installed_ = false;
};
