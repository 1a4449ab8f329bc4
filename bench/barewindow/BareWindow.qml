import QtQuick
import QtQuick.Window

// One line of text in a window: the least a Qt Quick app shows.
Window {
    width: 412
    height: 915
    visible: true
    color: "#fbf7f0"

    Text {
        anchors.centerIn: parent
        text: "2024"
        font.pixelSize: 48
    }
}
