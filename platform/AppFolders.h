#pragma once

#include <QString>

// The app's two folders: one the platform keeps across runs and updates, and
// a cache the platform may clear. Both are created on first use.
class AppFolders {
public:
    static QString persistentData();
    static QString temporaryCache();
};
