#pragma once

#include "platform/AddressOpener.h"
#include "platform/FileStore.h"
#include "platform/FrameRate.h"
#include "platform/Installed.h"
#include "platform/SettingsStore.h"
#include "platform/ShareSheet.h"

// The platform objects the controllers work with, built in one place at
// start-up: AppStart installs the device's (DevicePlatform), tests install
// fakes. A controller takes what it needs from Platform::current() when it is
// made.
struct Platform : Installed<Platform> {
    SettingsStore* settings = nullptr;
    // The folder the platform keeps across runs and updates.
    FileStore* dataFiles = nullptr;
    // The cache the platform may clear.
    FileStore* cacheFiles = nullptr;
    AddressOpener* addresses = nullptr;
    ShareSheet* shareSheet = nullptr;
    FrameRate* frameRate = nullptr;
};
