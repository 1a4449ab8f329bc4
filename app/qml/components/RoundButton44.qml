import QtQuick
import Almanac
import QtQuick.Controls.Basic

// A round button with a glyph, at least 44 px for a finger. Disabled, its
// glyph fades and its ring turns to a thin grey line, so that it reads as
// "nothing more this way".
AbstractButton {
    id: button
    property string glyph
    property color tint: Theme.cinnabar
    readonly property color shownTint: enabled ? tint : Theme.line
    implicitWidth: Math.max(48, Theme.size(36) + 12)
    implicitHeight: implicitWidth
    Accessible.role: Accessible.Button
    Accessible.name: text
    background: Rectangle {
        radius: width / 2
        color: button.pressed ? Qt.lighter(button.tint, 1.8) : "transparent"
        border.color: button.shownTint
        border.width: button.enabled ? 1.5 : 1
        FocusRing {
            control: button
            radius: width / 2
        }
    }
    contentItem: Text {
        text: button.glyph
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.size(24)
        color: button.enabled ? button.tint : Theme.softInk
        opacity: button.enabled ? 1 : 0.35
    }
}
