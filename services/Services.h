#pragma once

#include "platform/Installed.h"
#include "services/AdMediation.h"
#include "services/Analytics.h"
#include "services/CrashReporter.h"
#include "services/DependencyCheck.h"
#include "services/InstallAttribution.h"
#include "services/PushMessages.h"
#include "services/RemoteSettings.h"

// The outside services, built in one place at start-up (AppStart, with
// LocalServices) or by a test. A controller takes what it needs from
// current().
struct Services : Installed<Services> {
    Analytics* analytics = nullptr;
    AdMediation* mediation = nullptr;
    InstallAttribution* attribution = nullptr;
    DependencyCheck* dependencies = nullptr;
    CrashReporter* crashReporter = nullptr;
    RemoteSettings* remoteSettings = nullptr;
    PushMessages* push = nullptr;
};
