#pragma once

#include <QGuiApplication>

// Runs the app: hooks the engine to the app's resources and log, loads the
// language, opens the loading scene and applies the start options. Returns
// the exit code.
class AppStart {
public:
    static int run(QGuiApplication& app);
};
