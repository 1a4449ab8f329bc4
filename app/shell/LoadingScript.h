#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The loading screen: starts loading the main scene and fills the progress
// bar by elapsed time, one bar per second, halting at nine tenths. The bar
// shows time, not the progress of the load.
class LoadingScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sceneToLoad READ sceneToLoad WRITE setSceneToLoad NOTIFY sceneToLoadChanged)
    Q_PROPERTY(QObject* progressBar READ progressBar WRITE setProgressBar NOTIFY progressBarChanged)
    Q_PROPERTY(float loading_status READ loadingStatus NOTIFY loadingStatusChanged)
    // The scene being loaded; empty until start().
    Q_PROPERTY(QUrl sceneUrl READ sceneUrl NOTIFY sceneUrlChanged)

public:
    explicit LoadingScript(QObject* parent = nullptr);

    QString sceneToLoad() const { return sceneToLoad_; }
    void setSceneToLoad(const QString& name);
    QObject* progressBar() const { return progressBar_; }
    void setProgressBar(QObject* bar);
    float loadingStatus() const { return loading_status; }
    QUrl sceneUrl() const { return sceneUrl_; }

    // The start step: begins loading the scene named sceneToLoad.
    Q_INVOKABLE void start();
    // The per-frame step, with the frame's duration in seconds.
    Q_INVOKABLE void frameStep(double seconds);
    // Told by the screen once the scene is in place; passes it on to Instances.
    Q_INVOKABLE void sceneLoaded();
    // Told by the screen when the scene could not be loaded.
    Q_INVOKABLE void sceneFailed();

    // Where a scene of that name lives in the app's QML module.
    static QUrl urlOfScene(const QString& name);

signals:
    void sceneToLoadChanged();
    void progressBarChanged();
    void loadingStatusChanged();
    void sceneUrlChanged();

private:
    QString sceneToLoad_;
    QPointer<QObject> progressBar_;
    float loading_status = 0.0f;
    QUrl sceneUrl_;
};
