#include "platform/DevicePlatform.h"

#include "platform/AppFolders.h"

DevicePlatform::DevicePlatform()
    : dataFiles_(AppFolders::persistentData())
    , cacheFiles_(AppFolders::temporaryCache()) {
    platform_.settings = &settings_;
    platform_.dataFiles = &dataFiles_;
    platform_.cacheFiles = &cacheFiles_;
    platform_.addresses = &addresses_;
    platform_.shareSheet = &shareSheet_;
    platform_.frameRate = &frameRate_;
    Platform::install(&platform_);
}

DevicePlatform::~DevicePlatform() {
    Platform::install(nullptr);
}
