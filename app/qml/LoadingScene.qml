import QtQuick
import Almanac

// The first scene: a loading screen while the main scene loads in the
// background; the main scene replaces it as soon as it is ready.
Window {
    id: appWindow
    width: 412
    height: 915
    visible: true
    title: qsTranslate("Term", "黃曆")
    color: Theme.paper

    LoadingScript {
        id: loading
        progressBar: loadingScreen.progressBar
        Component.onCompleted: start()
    }

    FrameAnimation {
        running: sceneLoader.status !== Loader.Ready
        onTriggered: loading.frameStep(frameTime)
    }

    Loader {
        id: sceneLoader
        anchors.fill: parent
        asynchronous: true
        source: loading.sceneUrl
        onLoaded: loading.sceneLoaded()
        onStatusChanged: if (status === Loader.Error) loading.sceneFailed()
    }

    LoadingScreen {
        id: loadingScreen
        anchors.fill: parent
        visible: sceneLoader.status !== Loader.Ready
    }
}
