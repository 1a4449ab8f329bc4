import QtQuick
import Almanac
import QtQuick.Controls
import QtQuick.Layouts

// The twelve double hours from 子 to 亥, each with its clock span, its mark
// and its god of the twelve (red on 黃道, slate on 黑道); on today's page the
// double hour of now is outlined and marked 現在. A cell reads to a screen
// reader as one item.
SectionCard {
    id: hours
    property DayPageElements page
    heading: qsTranslate("Term", "時辰吉凶")
    accent: Theme.gold

    GridLayout {
        id: grid
        Layout.fillWidth: true
        // Three, four or six to a row, as many as fit: twelve in equal rows.
        readonly property int fitting: Math.floor(width / Theme.size(80))
        columns: fitting >= 6 ? 6 : fitting >= 4 ? 4 : 3
        rowSpacing: 8
        columnSpacing: 8
        Repeater {
            model: 12
            delegate: Rectangle {
                id: cell
                required property int index
                readonly property bool now: hours.page !== null && hours.page.currenthour === index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: column.implicitHeight + 16
                radius: 10
                color: now ? Theme.card : Theme.paper
                border.color: now ? Theme.ink : Theme.line
                border.width: now ? 2 : 1
                objectName: "hour" + index
                Accessible.role: Accessible.StaticText
                Accessible.name: hours.page && hours.page.TimeName.length > index ? hours.page.TimeName[index] : ""
                Accessible.description: now ? nowTag.text : ""
                Column {
                    id: column
                    anchors.centerIn: parent
                    width: parent.width - 8
                    spacing: 4
                    Text {
                        id: nowTag
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: cell.now
                        text: qsTranslate("Term", "現在")
                        font.pixelSize: Theme.tinySize
                        font.bold: true
                        color: Theme.ink
                        Accessible.ignored: true
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: hours.page && hours.page.Time.length > index ? hours.page.Time[index] : ""
                        font.family: Theme.serifFamily
                        font.pixelSize: Theme.size(18)
                        lineHeight: 1.05
                        color: Theme.ink
                        Accessible.ignored: true
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: hours.page && hours.page.TimeSpan.length > index ? hours.page.TimeSpan[index] : ""
                        font.pixelSize: Theme.tinySize
                        color: Theme.softInk
                        Accessible.ignored: true
                    }
                    HourMark {
                        anchors.horizontalCenter: parent.horizontalCenter
                        maxWidth: column.width
                        text: hours.page && hours.page.TimeGood.length > index ? hours.page.TimeGood[index] : ""
                        kind: hours.page && hours.page.TimeKind.length > index ? hours.page.TimeKind[index] : DayPageElements.NeutralHour
                        Accessible.ignored: true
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
