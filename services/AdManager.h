#pragma once

#include "platform/FrameRate.h"
#include "services/Services.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace Quorvane {

// Starts the outside services once, when the app starts, in a fixed
// order, and logs what they report; nothing of theirs reaches the almanac.
// At start it asks for 60 frames per second and starts the mediation client
// (consent given, do-not-sell off). Once the client is initialised the
// attribution service connects with the app's key and the analytics
// dependency check runs; when that finds everything available, crash
// reports, analytics collection, the remote-settings fetch and the
// push-message handlers start, in that order, on whatever thread the check
// finished on. Each resume connects the attribution service again. Kept
// once per run (one-instance rule).
class AdManager : public QObject {
    Q_OBJECT

public:
    static inline QPointer<AdManager> adman;
    static constexpr int framesPerSecond = 60;

    explicit AdManager(QObject* parent = nullptr);

    // The attribution service's key; the build's unless a test sets another.
    void setAppKey(const QString& key) { appKey_ = key; }

    // The start step, once per run.
    void start();

private:
    void onMediationInitialised();
    void onApplicationStateChanged(Qt::ApplicationState state);
    // Off the main thread: these get the services, never the object.
    static void onDependencyCheck(const Services& services, const DependencyStatus& status);
    static void onFetchComplete(RemoteSettings* remoteSettings, const FetchTask& task);
    static void registerPushHandlers(PushMessages* push);

    const Services services_;
    FrameRate* frameRate_;
    QString appKey_;
    bool connected_ = false;
};

} // namespace Quorvane
