#pragma once

#include <QtGlobal>

// A set of collaborators that is installed once, by the app's start or by a
// test, and that the controllers read when they are made. Derive as
// `struct Platform : Installed<Platform>`.
template <class T> class Installed {
public:
    // The installed set; a fatal error when none is.
    static const T& current() {
        if (!installed_)
            qFatal("Nothing installed: the app's start or the test installs its collaborators "
                   "before making a controller");
        return *installed_;
    }
    // `set` must outlive its use; nullptr uninstalls.
    static void install(const T* set) { installed_ = set; }

private:
    static inline const T* installed_ = nullptr;
};
