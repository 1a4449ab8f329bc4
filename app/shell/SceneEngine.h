#pragma once

#include <QQmlApplicationEngine>

#include <functional>
#include <memory>

// The engine of the app's scenes, as the app and its scene tests start it:
// the app's font, the app's QML module from the resources, and the main
// scene made in long slices between the loading screen's frames. Qt's own
// pace, a third of a frame per frame, spends more time drawing the loading
// screen than making the scene it waits for.
namespace SceneEngine {

std::unique_ptr<QQmlApplicationEngine> make();

// Opens the loading scene, which loads the main scene. Both scenes' types are
// read on the engine's thread from the start, the main scene's right after
// the loading scene's, while `meanwhile` runs here: a start does not wait for
// the reading and the making of the run's objects one after the other.
// False when the loading scene gave no window.
bool open(QQmlApplicationEngine& engine, const std::function<void()>& meanwhile);

} // namespace SceneEngine
