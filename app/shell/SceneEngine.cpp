#include "shell/SceneEngine.h"

#include "BuildSettings.h"
#include "shell/LoadingScript.h"
#include "widgets/AppFonts.h"

#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QQuickWindow>
#include <QTimer>

namespace {

// Makes the objects waiting to be made for a slice at a time, the event loop
// (and a frame, when one is due) running between slices.
class SliceIncubation final : public QObject, public QQmlIncubationController {
public:
    // Long enough that the main scene takes a few slices, short enough that
    // the loading bar still moves.
    static constexpr int sliceMilliseconds = 40;

    explicit SliceIncubation(QObject* parent)
        : QObject(parent) {
        turn_.setInterval(0);
        connect(&turn_, &QTimer::timeout, this, [this] {
            incubateFor(sliceMilliseconds);
            if (incubatingObjectCount() == 0)
                turn_.stop();
        });
    }

protected:
    void incubatingObjectCountChanged(int count) override {
        if (count > 0 && !turn_.isActive())
            turn_.start();
    }

private:
    QTimer turn_;
};

} // namespace

std::unique_ptr<QQmlApplicationEngine> SceneEngine::make() {
    AppFonts::get().install();
    auto engine = std::make_unique<QQmlApplicationEngine>();
    // The app's QML module lives in the resources, under :/Almanac.
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->setIncubationController(new SliceIncubation(engine.get()));
    return engine;
}

bool SceneEngine::open(QQmlApplicationEngine& engine, const std::function<void()>& meanwhile) {
    const QUrl loadingScene(QStringLiteral("qrc:/Almanac/qml/LoadingScene.qml"));
    const QUrl mainScene = LoadingScript::urlOfScene(QString::fromUtf8(BuildSettings::mainScene));
    // The engine's type loader goes on with what these asked for: the
    // loading scene is made from it, and its loader asks for the main scene
    // again. They end here, before the engine, which must outlive every
    // component.
    const QQmlComponent loadingTypes(&engine, loadingScene, QQmlComponent::Asynchronous);
    const QQmlComponent mainTypes(&engine, mainScene, QQmlComponent::Asynchronous);
    meanwhile();
    engine.load(loadingScene);
    return !engine.rootObjects().isEmpty() &&
           qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
}
