#include "services/AdManager.h"

#include "ServiceSettings.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <QGuiApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace Quorvane {

AdManager::AdManager(QObject* parent)
    : QObject(parent)
    , services_(Services::current())
    , frameRate_(Platform::current().frameRate)
    , appKey_(QString::fromLatin1(ServiceSettings::attributionAppKey)) {}

void AdManager::start() {
    frameRate_->request(framesPerSecond);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &AdManager::onApplicationStateChanged);

    AdMediation* mediation = services_.mediation;
    mediation->setInitialisedHandler([self = QPointer(this)] {
        if (self)
            self->onMediationInitialised();
    });
    mediation->setConsent(true);
    mediation->setDoNotSell(false);
    mediation->initialise();
}

void AdManager::onMediationInitialised() {
    Log::info(u"Mediation client initialised"_s);
    services_.attribution->connect(appKey_);
    connected_ = true;
    services_.dependencies->check([services = services_](const DependencyStatus& status) {
        onDependencyCheck(services, status);
    });
}

void AdManager::onApplicationStateChanged(Qt::ApplicationState state) {
    // Only a return to the foreground counts; there is nothing to do on a
    // pause, and nothing to connect again before the first connect.
    if (state == Qt::ApplicationActive && connected_)
        services_.attribution->connect(appKey_);
}

void AdManager::onDependencyCheck(const Services& services, const DependencyStatus& status) {
    if (!status.available) {
        Log::error(u"Could not resolve all analytics dependencies: "_s + status.text());
        return;
    }
    services.crashReporter->setReportUncaughtExceptionsAsFatal(true);
    services.analytics->setCollectionEnabled(true);
    Log::info(u"Fetching data..."_s);
    RemoteSettings* remoteSettings = services.remoteSettings;
    remoteSettings->fetch(
        [remoteSettings](const FetchTask& task) { onFetchComplete(remoteSettings, task); });
    registerPushHandlers(services.push);
}

void AdManager::onFetchComplete(RemoteSettings* remoteSettings, const FetchTask& task) {
    if (!task.completed) {
        Log::error(u"Retrieval hasn't finished."_s);
        return;
    }
    if (task.lastFetchStatus != FetchStatus::Success) {
        Log::error(u"%1 was unsuccessful\n%2: %3"_s.arg(u"FetchComplete"_s, u"LastFetchStatus"_s,
                                                        fetchStatusName(task.lastFetchStatus)));
        return;
    }
    remoteSettings->activate([fetchTime = task.fetchTime] {
        const QString when = QLocale(QLocale::English, QLocale::UnitedStates)
                                 .toString(fetchTime, u"M/d/yyyy h:mm:ss AP"_s);
        Log::info(u"Remote data loaded and ready for use. Last fetch time %1."_s.arg(when));
    });
}

void AdManager::registerPushHandlers(PushMessages* push) {
    // A token is a credential of this device: that one came is enough.
    push->setTokenHandler([](const QString&) { Log::info(u"Push registration token received"_s); });
    push->setMessageHandler([](const PushMessage& message) {
        Log::info(u"Received a new message from: "_s + message.from);
    });
}

} // namespace Quorvane
