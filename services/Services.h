#pragma once

#include "platform/Installed.h"
#include "services/Analytics.h"

// The outside services the controllers use, built in one place at start-up
// (AppStart) or by a test. A controller takes what it needs from current().
struct Services : Installed<Services> {
    Analytics* analytics = nullptr;
};
