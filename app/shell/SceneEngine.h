#pragma once

#include <QQmlApplicationEngine>

#include <memory>

// The engine of the app's scenes, as the app and its scene tests start it:
// the app's font, the app's QML module from the resources, and the main
// scene made in long slices between the loading screen's frames. Qt's own
// pace, a third of a frame per frame, spends more time drawing the loading
// screen than making the scene it waits for.
namespace SceneEngine {

std::unique_ptr<QQmlApplicationEngine> make();

// Whether the engine has nothing left to make: every scene and every loader
// that makes its content after the first frame is done.
bool settled(const QQmlEngine& engine);

} // namespace SceneEngine
