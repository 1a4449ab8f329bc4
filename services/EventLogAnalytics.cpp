#include "services/EventLogAnalytics.h"

#include "platform/Log.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

EventLogAnalytics::EventLogAnalytics(FileStore& files, qsizetype capBytes)
    : files_(files)
    , capBytes_(capBytes) {}

void EventLogAnalytics::loadLines() {
    lines_.emplace();
    QString error;
    // A missing file is the empty log of a fresh install.
    const std::optional<QByteArray> content = files_.read(QString::fromLatin1(fileName), error);
    if (!content)
        return;
    for (QByteArray line : content->split('\n')) {
        if (line.isEmpty())
            continue;
        line += '\n';
        bytes_ += line.size();
        lines_->append(line);
    }
}

void EventLogAnalytics::logEvent(const QString& name) {
    if (!collecting_)
        return;
    if (!lines_)
        loadLines();
    const QJsonObject event{
        {u"event"_s, name},
        {u"time"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    lines_->append(line);
    bytes_ += line.size();
    while (bytes_ > capBytes_ && !lines_->isEmpty())
        bytes_ -= lines_->takeFirst().size();

    const QString file = QString::fromLatin1(fileName);
    QString error;
    if (!files_.write(file, lines_->join(), error))
        Log::error(u"Failed to write to %1 with exception %2"_s.arg(files_.pathOf(file), error));
}
