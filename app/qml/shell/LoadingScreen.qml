import QtQuick
import Almanac

// The app's name over a bar that fills with the time spent loading. Drawn
// with plain items, as it is the first thing on the screen.
Rectangle {
    property alias progressBar: bar
    color: Theme.paper

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bar.top
        anchors.bottomMargin: 24
        text: qsTranslate("Term", "黃曆")
        font.family: Theme.serifFamily
        font.pixelSize: Theme.size(56)
        font.bold: true
        color: Theme.cinnabar
    }
    Rectangle {
        id: bar
        // From 0 to 1.
        property real value: 0
        anchors.centerIn: parent
        width: parent.width * 0.7
        height: 6
        radius: height / 2
        color: Theme.line
        Accessible.role: Accessible.ProgressBar
        Accessible.name: qsTranslate("Term", "黃曆")
        Rectangle {
            width: parent.width * bar.value
            height: parent.height
            radius: parent.radius
            color: Theme.cinnabar
        }
    }
}
