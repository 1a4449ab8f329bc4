#pragma once

#include "services/DependencyCheck.h"

#include <QFutureSynchronizer>
#include <QString>
#include <QStringList>

// The local analytics services need only folders they can write: the check
// creates each folder that is missing and proves it writable with a probe
// file, on a worker thread of Qt's global pool. The destructor waits for a
// check still running.
class FolderDependencyCheck final : public DependencyCheck {
public:
    explicit FolderDependencyCheck(QStringList folders);

    void check(Done done) override;

private:
    QStringList folders_;
    QFutureSynchronizer<void> running_;
};
