#include "services/LocalServices.h"

#include "ServiceSettings.h"

using namespace Qt::StringLiterals;

QUrl LocalServices::defaultRemoteSettingsAddress() {
    return QUrl(QString::fromUtf8(ServiceSettings::remoteSettingsAddress));
}

LocalServices::LocalServices(const QString& dataFolder, FileStore& dataFiles,
                             const QUrl& remoteSettingsAddress)
    : crashReporter(dataFolder + u"/crashes"_s, QString::fromLatin1(ServiceSettings::appVersion))
    , analytics(dataFiles)
    , remoteSettings(remoteSettingsAddress)
    , dependencies({dataFolder, crashReporter.folder()}) {
    services_.analytics = &analytics;
    services_.mediation = &mediation;
    services_.attribution = &attribution;
    services_.dependencies = &dependencies;
    services_.crashReporter = &crashReporter;
    services_.remoteSettings = &remoteSettings;
    services_.push = &push;
    Services::install(&services_);
}

LocalServices::~LocalServices() {
    Services::install(nullptr);
}
