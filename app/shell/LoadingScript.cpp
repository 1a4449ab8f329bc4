#include "shell/LoadingScript.h"

#include "BuildSettings.h"
#include "platform/Log.h"
#include "shell/Instances.h"

#include <algorithm>

LoadingScript::LoadingScript(QObject* parent)
    : QObject(parent)
    , sceneToLoad_(QString::fromUtf8(BuildSettings::mainScene)) {}

void LoadingScript::setSceneToLoad(const QString& name) {
    if (name == sceneToLoad_)
        return;
    sceneToLoad_ = name;
    emit sceneToLoadChanged();
}

void LoadingScript::setProgressBar(QObject* bar) {
    if (bar == progressBar_)
        return;
    progressBar_ = bar;
    emit progressBarChanged();
}

QUrl LoadingScript::urlOfScene(const QString& name) {
    return QUrl(QStringLiteral("qrc:/Almanac/qml/%1.qml").arg(name));
}

void LoadingScript::start() {
    sceneUrl_ = urlOfScene(sceneToLoad_);
    emit sceneUrlChanged();
}

void LoadingScript::frameStep(double seconds) {
    loading_status += float(seconds);
    emit loadingStatusChanged();
    if (progressBar_)
        progressBar_->setProperty("value", std::clamp(std::min(loading_status, 0.9f), 0.0f, 1.0f));
}

void LoadingScript::sceneLoaded() {
    Instances::get().reportMainSceneReady();
}

void LoadingScript::sceneFailed() {
    Log::error(QStringLiteral("Could not load the scene %1").arg(sceneUrl_.toString()));
    Instances::get().reportMainSceneFailed();
}
