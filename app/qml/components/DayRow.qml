import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Almanac

// One day in a list of days, bound to a DayRowModel row: the date and the
// lunar date on top, the activity line below. A tap opens the day; on lists
// that keep their days a delete button sits at the end.
AbstractButton {
    id: row
    required property int index
    required property string date
    required property string list
    required property string listHeading
    required property var listTerms
    required property string lunarMonth
    required property string lunarDay
    property bool deletable: false
    signal deleteClicked

    implicitWidth: 320
    implicitHeight: Math.max(content.implicitHeight + 2 * Theme.gap, Theme.touch)
    Accessible.name: date + " " + lunarMonth + lunarDay + " " + list

    background: Rectangle {
        radius: Theme.radius
        color: row.pressed ? Theme.paper : Theme.card
        border.color: Theme.line
    }

    contentItem: Item {
        RowLayout {
            id: content
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: row.deletable ? Theme.gap / 2 : Theme.gap
            spacing: Theme.gap
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: row.date
                        font.pixelSize: Theme.bodySize
                        font.bold: true
                        color: Theme.ink
                    }
                    Label {
                        text: row.lunarMonth + row.lunarDay
                        font.pixelSize: Theme.bodySize
                        color: Theme.cinnabar
                    }
                }
                // Term by term, so a line never splits an activity's name.
                WordFlow {
                    Layout.fillWidth: true
                    spacing: 5
                    lead: row.listHeading + ":"
                    words: row.listTerms
                    pixelSize: Theme.smallSize
                    color: Theme.softInk
                }
            }
            RoundButton44 {
                visible: row.deletable
                glyph: "×"
                text: qsTranslate("Term", "刪除")
                onClicked: row.deleteClicked()
            }
        }
    }
}
