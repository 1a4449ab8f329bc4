import QtQuick
import Almanac
import QtQuick.Controls

// A round button with a glyph, at least 44 px for a finger.
AbstractButton {
    id: button
    property string glyph
    property color tint: Theme.cinnabar
    implicitWidth: 48
    implicitHeight: 48
    Accessible.name: text
    background: Rectangle {
        radius: width / 2
        color: button.pressed ? Qt.lighter(button.tint, 1.8) : "transparent"
        border.color: button.tint
        border.width: 1.5
        opacity: button.enabled ? 1 : 0.4
    }
    contentItem: Text {
        text: button.glyph
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 24
        color: button.tint
        opacity: button.enabled ? 1 : 0.4
    }
}
