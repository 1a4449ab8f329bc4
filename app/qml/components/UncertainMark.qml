import QtQuick
import Almanac

// The mark of a day on which almanacs may differ: a question mark in a ring
// of the heavens' gold; `pressed` fills it.
Rectangle {
    id: mark
    property bool pressed: false
    implicitWidth: 18
    implicitHeight: implicitWidth
    width: implicitWidth
    height: width
    radius: width / 2
    color: pressed ? Theme.gold : Theme.card
    border.color: Theme.gold
    border.width: 1.5
    Text {
        anchors.centerIn: parent
        text: "?"
        font.pixelSize: Math.round(mark.width * 0.72)
        font.bold: true
        color: mark.pressed ? Theme.card : Theme.ink
    }
}
