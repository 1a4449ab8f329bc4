import QtQuick
import Almanac
import QtQuick.Controls
import QtQuick.Layouts

// One day fact: its label with an info button, and its text.
RowLayout {
    id: row
    property string label
    property string value
    property bool showInfo: true
    signal infoClicked

    Layout.fillWidth: true
    spacing: 4
    Label {
        Layout.preferredWidth: 88
        Layout.alignment: Qt.AlignTop
        topPadding: 12
        text: row.label
        color: Theme.softInk
        font.pixelSize: Theme.smallSize + 1
        font.bold: true
        wrapMode: Text.Wrap
    }
    Label {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        topPadding: 10
        bottomPadding: 10
        text: row.value
        color: Theme.ink
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
        lineHeight: 1.15
    }
    InfoButton {
        Layout.alignment: Qt.AlignTop
        visible: row.showInfo
        term: row.label
        onClicked: row.infoClicked()
    }
}
