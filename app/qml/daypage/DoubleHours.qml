import QtQuick
import Almanac
import QtQuick.Controls
import QtQuick.Layouts

// The twelve double hours from 子 to 亥, each with its mark and its god of
// the twelve (seal red on 黃道, slate on 黑道).
SectionCard {
    id: hours
    property DayPageElements page
    heading: qsTranslate("Term", "時辰吉凶")
    accent: Theme.cinnabar

    GridLayout {
        Layout.fillWidth: true
        columns: 4
        rowSpacing: 8
        columnSpacing: 8
        Repeater {
            model: 12
            delegate: Rectangle {
                id: cell
                required property int index
                Layout.fillWidth: true
                implicitHeight: 128
                radius: 10
                color: Theme.paper
                border.color: Theme.line
                Column {
                    anchors.centerIn: parent
                    spacing: 6
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: hours.page && hours.page.Time.length > index ? hours.page.Time[index] : ""
                        font.family: Theme.serifFamily
                        font.pixelSize: 18
                        lineHeight: 1.05
                        color: Theme.ink
                    }
                    HourMark {
                        anchors.horizontalCenter: parent.horizontalCenter
                        maxWidth: cell.width - 8
                        text: hours.page && hours.page.TimeGood.length > index ? hours.page.TimeGood[index] : ""
                        kind: hours.page && hours.page.TimeKind.length > index ? hours.page.TimeKind[index] : DayPageElements.NeutralHour
                    }
                    Text {
                        readonly property bool yellow: hours.page && hours.page.HourGodYellow.length > index ? hours.page.HourGodYellow[index] : false
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, cell.width - 8)
                        horizontalAlignment: Text.AlignHCenter
                        objectName: "hourGod" + index
                        text: hours.page && hours.page.HourGod.length > index ? hours.page.HourGod[index] : ""
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                        font.pixelSize: Theme.smallSize
                        font.bold: yellow
                        color: yellow ? Theme.cinnabar : Theme.slate
                    }
                }
            }
        }
    }
}
