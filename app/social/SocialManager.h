#pragma once

#include "platform/AddressOpener.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Quorvane {

// Opens the app's page in the store. Kept once per run (one-instance rule).
class SocialManager : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(
        QUrl androidappUrl READ androidappUrl WRITE setAndroidappUrl NOTIFY androidappUrlChanged)

public:
    static inline QPointer<SocialManager> socialman;

    explicit SocialManager(QObject* parent = nullptr);

    QUrl androidappUrl() const { return androidappUrl_; }
    void setAndroidappUrl(const QUrl& url);

    Q_INVOKABLE void RateAppButton();

    void classBegin() override;
    void componentComplete() override;

signals:
    void androidappUrlChanged();

private:
    QUrl androidappUrl_;
    AddressOpener* opener_;
    bool duplicate_ = false;
};

} // namespace Quorvane
