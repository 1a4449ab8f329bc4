#pragma once

#include "services/RemoteSettings.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

// Remote settings read through QNetworkAccessManager from a JSON object at
// a local address (`file:` or `qrc:`); any other address is refused, so
// nothing leaves the device. A relative `file:` address is read beside the
// app's executable. The fetched values are held in memory until activate()
// makes them the active ones.
class NetworkRemoteSettings final : public QObject, public RemoteSettings {
public:
    static constexpr int defaultTimeoutMilliseconds = 10'000;

    explicit NetworkRemoteSettings(QUrl address,
                                   int timeoutMilliseconds = defaultTimeoutMilliseconds);

    void fetch(Fetched done) override;
    void activate(Activated done) override;
    QJsonObject values() const override { return active_; }

    // The address the fetch reads, a relative file one made absolute.
    QUrl address() const { return address_; }

private:
    void start(Fetched done);

    QUrl address_;
    int timeoutMilliseconds_;
    QNetworkAccessManager network_;
    QJsonObject fetched_;
    QJsonObject active_;
    QDateTime fetchTime_;
};
