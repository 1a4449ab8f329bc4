import QtQuick
import Almanac
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A white card with a heading, its info button and any content below.
Rectangle {
    id: card
    property string heading
    property color accent: Theme.ink
    // Whether the heading has an info button, which sends infoClicked.
    property bool showInfo: false
    default property alias content: body.data
    // The width of the content's column.
    readonly property real bodyWidth: width - 2 * Theme.gap
    signal infoClicked

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.topMargin: Theme.gap / 2
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            visible: card.heading.length > 0
            Rectangle {
                Layout.preferredWidth: 4
                Layout.preferredHeight: Theme.headingSize + 1
                radius: 2
                color: card.accent
            }
            Label {
                Layout.fillWidth: true
                text: card.heading
                font.pixelSize: Theme.headingSize
                font.bold: true
                color: Theme.ink
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            InfoButton {
                visible: card.showInfo
                term: card.heading
                onClicked: card.infoClicked()
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 6
        }
    }
}
