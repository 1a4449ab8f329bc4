#include "services/NetworkRemoteSettings.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMetaObject>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

namespace {

QUrl besideTheApp(const QUrl& address) {
    if (!address.isLocalFile() || !QFileInfo(address.toLocalFile()).isRelative())
        return address;
    return QUrl::fromLocalFile(
        QDir(QCoreApplication::applicationDirPath()).filePath(address.toLocalFile()));
}

bool isLocal(const QUrl& address) {
    return address.isLocalFile() || address.scheme() == u"qrc"_s;
}

} // namespace

NetworkRemoteSettings::NetworkRemoteSettings(QUrl address, int timeoutMilliseconds)
    : address_(besideTheApp(address))
    , timeoutMilliseconds_(timeoutMilliseconds) {}

void NetworkRemoteSettings::fetch(Fetched done) {
    // The network manager belongs to this object's thread.
    QMetaObject::invokeMethod(this, [this, done = std::move(done)] { start(done); });
}

void NetworkRemoteSettings::start(Fetched done) {
    if (!isLocal(address_)) {
        Log::error(u"Remote settings refused the address "_s + address_.toString());
        QMetaObject::invokeMethod(
            this,
            [this, done] {
                done({true, FetchStatus::Failure, fetchTime_});
            },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(address_);
    request.setTransferTimeout(timeoutMilliseconds_);
    QNetworkReply* reply = network_.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, done] {
        reply->deleteLater();
        const QNetworkReply::NetworkError error = reply->error();
        if (error == QNetworkReply::OperationCanceledError ||
            error == QNetworkReply::TimeoutError) {
            done({false, FetchStatus::Pending, fetchTime_});
            return;
        }
        QJsonParseError parse;
        const QJsonDocument document = error == QNetworkReply::NoError
                                           ? QJsonDocument::fromJson(reply->readAll(), &parse)
                                           : QJsonDocument();
        if (!document.isObject()) {
            const QString why = error != QNetworkReply::NoError           ? reply->errorString()
                                : parse.error != QJsonParseError::NoError ? parse.errorString()
                                                                          : u"not a JSON object"_s;
            Log::error(
                u"Remote settings could not be read from %1: %2"_s.arg(address_.toString(), why));
            done({true, FetchStatus::Failure, fetchTime_});
            return;
        }
        fetched_ = document.object();
        fetchTime_ = QDateTime::currentDateTime();
        done({true, FetchStatus::Success, fetchTime_});
    });
}

void NetworkRemoteSettings::activate(Activated done) {
    active_ = fetched_;
    QMetaObject::invokeMethod(this, std::move(done), Qt::QueuedConnection);
}
