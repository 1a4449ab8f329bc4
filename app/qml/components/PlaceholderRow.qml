import QtQuick
import QtQuick.Controls.Basic
import Almanac

// The one row a list shows when it has no day to show: a quiet sentence in
// place of the rows.
Rectangle {
    id: placeholder
    property string text

    implicitWidth: 320
    implicitHeight: label.implicitHeight + 4 * Theme.gap
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Label {
        id: label
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        horizontalAlignment: Text.AlignHCenter
        text: placeholder.text
        font.pixelSize: Theme.bodySize
        color: Theme.softInk
        wrapMode: Text.Wrap
    }
}
