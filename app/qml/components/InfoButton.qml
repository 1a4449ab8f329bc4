import QtQuick
import Almanac
import QtQuick.Controls

// The small "i" beside a heading; it will open the explanation of its term.
AbstractButton {
    id: button
    property string term
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    Accessible.name: term
    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 22
            height: 22
            radius: 11
            color: "transparent"
            border.color: button.pressed ? Theme.cinnabar : Theme.softInk
            border.width: 1.5
            Text {
                anchors.centerIn: parent
                text: "i"
                font.family: "serif"
                font.italic: true
                font.bold: true
                font.pixelSize: 14
                color: button.pressed ? Theme.cinnabar : Theme.softInk
            }
        }
    }
}
