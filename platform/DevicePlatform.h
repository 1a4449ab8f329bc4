#pragma once

#include "platform/DesktopAddressOpener.h"
#include "platform/DesktopShareSheet.h"
#include "platform/FolderFileStore.h"
#include "platform/Platform.h"
#include "platform/QtSettingsStore.h"
#include "platform/ScreenFrameRate.h"

// The real platform objects of this device, installed as the current
// platform while the object lives.
class DevicePlatform {
public:
    DevicePlatform();
    ~DevicePlatform();
    DevicePlatform(const DevicePlatform&) = delete;
    DevicePlatform& operator=(const DevicePlatform&) = delete;

    // For the app's start, which gives it the dialog that asks what to do.
    DesktopShareSheet& shareSheet() { return shareSheet_; }

private:
    QtSettingsStore settings_;
    FolderFileStore dataFiles_;
    FolderFileStore cacheFiles_;
    DesktopAddressOpener addresses_;
    DesktopShareSheet shareSheet_{addresses_};
    ScreenFrameRate frameRate_;
    Platform platform_;
};
