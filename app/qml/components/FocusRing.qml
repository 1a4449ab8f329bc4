import QtQuick
import Almanac

// The keyboard's focus marker around a control, drawn while it has focus
// from the keyboard (not after a tap). Put it inside the control's
// background; it takes the control's shape from `radius`.
Rectangle {
    objectName: "focusRing"
    property Item control: parent
    property bool shown: control && control.visualFocus === true

    anchors.fill: parent
    anchors.margins: -3
    radius: 8
    color: "transparent"
    border.color: Theme.focus
    border.width: 2
    visible: shown
}
