#pragma once

#include "platform/FileStore.h"
#include "services/EventLogAnalytics.h"
#include "services/FolderCrashReporter.h"
#include "services/FolderDependencyCheck.h"
#include "services/LocalAdMediation.h"
#include "services/LocalAttribution.h"
#include "services/LocalPushMessages.h"
#include "services/NetworkRemoteSettings.h"
#include "services/Services.h"

#include <QString>
#include <QUrl>

// The services of this device, none of which sends anything anywhere,
// installed as the current services while the object lives. `dataFolder`
// is the app's data folder and `dataFiles` its files; crash reports go to
// its crashes/ folder.
class LocalServices {
public:
    // The build's remote-settings address.
    static QUrl defaultRemoteSettingsAddress();

    LocalServices(const QString& dataFolder, FileStore& dataFiles,
                  const QUrl& remoteSettingsAddress = defaultRemoteSettingsAddress());
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    LocalAdMediation mediation;
    LocalAttribution attribution;
    FolderCrashReporter crashReporter;
    EventLogAnalytics analytics;
    NetworkRemoteSettings remoteSettings;
    LocalPushMessages push;
    // Last, so that it is the first to go: its destructor waits for a check
    // whose completion calls the others.
    FolderDependencyCheck dependencies;

private:
    Services services_;
};
