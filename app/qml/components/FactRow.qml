import QtQuick
import Almanac
import QtQuick.Controls.Basic
import QtQuick.Layouts

// One day fact: its label with an info button, and its text. The label
// column grows with the text; where it would take more than two fifths of
// the row, the label stands above its text instead.
GridLayout {
    id: row
    property string label
    property string value
    property bool showInfo: true
    signal infoClicked
    // The width of the column the row stands in, known as the row is made;
    // the row's own width changes with the choice it would make from it.
    property real columnWidth: width
    readonly property bool stacked: Theme.labelColumn > 0.4 * columnWidth

    Layout.fillWidth: true
    columns: stacked ? 2 : 3
    columnSpacing: 4
    rowSpacing: 0
    Label {
        Layout.row: 0
        Layout.column: 0
        Layout.preferredWidth: row.stacked ? -1 : Theme.labelColumn
        Layout.fillWidth: row.stacked
        Layout.alignment: row.stacked ? Qt.AlignVCenter : Qt.AlignTop
        topPadding: row.stacked ? 0 : 12
        text: row.label
        color: Theme.softInk
        font.pixelSize: Theme.smallSize + 1
        font.bold: true
        wrapMode: Text.Wrap
    }
    Label {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        // Stacked, the text takes the row below the label and its button.
        Layout.row: row.stacked ? 1 : 0
        Layout.column: row.stacked ? 0 : 1
        Layout.columnSpan: row.stacked ? 2 : 1
        topPadding: row.stacked ? 0 : 10
        bottomPadding: 10
        text: row.value
        color: Theme.ink
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
        lineHeight: 1.15
    }
    InfoButton {
        Layout.alignment: Qt.AlignTop
        Layout.row: 0
        Layout.column: row.stacked ? 1 : 2
        visible: row.showInfo
        term: row.label
        onClicked: row.infoClicked()
    }
}
