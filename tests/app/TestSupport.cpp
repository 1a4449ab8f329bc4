#include "TestSupport.h"

#include <QMessageLogContext>
#include <QMutex>

#include <cstring>

QString BracketTranslator::translate(const char* context, const char* sourceText, const char*,
                                     int) const {
    if (std::strcmp(context, "Term") != 0)
        return {};
    return u'<' + QString::fromUtf8(sourceText) + u'>';
}

namespace {
QStringList captured;
QtMessageHandler previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && std::strcmp(context.category, "almanac") == 0)
        captured.append(message);
    if (previous)
        previous(type, context, message);
}
} // namespace

LogCapture::LogCapture() {
    captured.clear();
    previous = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previous);
}

QStringList LogCapture::lines() const {
    return captured;
}
