import QtQuick
import Almanac

// The mark of one double hour. 吉 is a filled red seal, 凶 an outlined dark
// square and 平 plain text, so the three differ by shape as well as colour.
Item {
    id: mark
    property string text
    readonly property bool lucky: text === "吉"
    readonly property bool unlucky: text === "凶"
    implicitWidth: 34
    implicitHeight: 34

    Rectangle {
        anchors.fill: parent
        visible: mark.lucky || mark.unlucky
        radius: mark.lucky ? width / 2 : 4
        color: mark.lucky ? Theme.cinnabar : "transparent"
        border.color: mark.lucky ? Theme.cinnabar : Theme.slate
        border.width: 2
    }
    Text {
        anchors.centerIn: parent
        text: mark.text
        font.family: Theme.serifFamily
        font.pixelSize: 18
        font.bold: mark.lucky || mark.unlucky
        color: mark.lucky ? "white" : mark.unlucky ? Theme.slate : Theme.softInk
    }
}
