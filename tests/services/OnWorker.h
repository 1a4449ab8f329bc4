#pragma once

#include <QThread>

#include <memory>

// Runs `task` on a thread of its own and waits for it. (Waiting on a
// QtConcurrent task that has not started runs it on the waiting thread.)
template <class Task> void onWorker(Task task) {
    const std::unique_ptr<QThread> worker(QThread::create(std::move(task)));
    worker->start();
    worker->wait();
}
