#pragma once

#include "services/RecordingServices.h"

#include <QMutex>
#include <QThread>
#include <QtGlobal>

#include <cstring>

// Every log message while it lives, of any category and from any thread.
// The app's own lines read "info: ..." or "error: ..." and, when `mirror`
// is set, also go into that call log, so that they take their place among
// the services' calls.
class LogLines {
public:
    struct Line {
        QString text;
        bool almanac;
        QThread* thread;
    };

    LogLines() {
        const QMutexLocker lock(&mutex());
        current() = this;
        previous_ = qInstallMessageHandler(&LogLines::handle);
    }
    ~LogLines() {
        qInstallMessageHandler(previous_);
        const QMutexLocker lock(&mutex());
        current() = nullptr;
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    QList<Line> all() const {
        const QMutexLocker lock(&mutex());
        return lines_;
    }
    // The app's lines, as "info: ..." or "error: ...".
    QStringList almanac() const {
        QStringList texts;
        for (const Line& line : all()) {
            if (line.almanac)
                texts.append(line.text);
        }
        return texts;
    }
    QThread* threadOf(const QString& text) const {
        for (const Line& line : all()) {
            if (line.text == text)
                return line.thread;
        }
        return nullptr;
    }

    CallLog* mirror = nullptr;

private:
    static QMutex& mutex() {
        static QMutex m;
        return m;
    }
    static LogLines*& current() {
        static LogLines* lines = nullptr;
        return lines;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        const bool almanac = context.category && std::strcmp(context.category, "almanac") == 0;
        const QString text = almanac ? (type == QtCriticalMsg ? QStringLiteral("error: ")
                                                              : QStringLiteral("info: ")) +
                                           message
                                     : message;
        const QMutexLocker lock(&mutex());
        if (LogLines* lines = current()) {
            lines->lines_.append({text, almanac, QThread::currentThread()});
            if (almanac && lines->mirror)
                lines->mirror->add(text);
        }
    }

    QtMessageHandler previous_ = nullptr;
    QList<Line> lines_;
};
