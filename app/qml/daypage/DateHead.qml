import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Almanac

// The date head: Gregorian month and weekday, the day number between the
// previous- and next-day buttons, the animal of the day, the pillars and the
// lunar date, each of these two with its info button, the save control and
// the share button.
Rectangle {
    id: head
    property DayPageElements page
    property ChineseCalendarController controller
    property ToolTipController tooltips

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Theme.radius
        anchors.rightMargin: Theme.radius
        height: 4
        radius: 2
        color: Theme.cinnabar
    }

    // In the save control's row, at the right edge.
    AbstractButton {
        id: shareButton
        objectName: "sharebutton"
        z: 1
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        implicitHeight: Theme.touch
        implicitWidth: Math.max(Theme.touch, shareRow.implicitWidth + 24)
        text: qsTranslate("Term", "分享")
        Accessible.name: text
        onClicked: if (Instances.socialman) Instances.socialman.CreateScreenshotandShare()
        contentItem: Item {
            RowLayout {
                id: shareRow
                anchors.centerIn: parent
                spacing: 6
                Image {
                    Layout.preferredWidth: 22
                    Layout.preferredHeight: 22
                    source: "qrc:/almanac/images/share.svg"
                    sourceSize: Qt.size(44, 44)
                }
                Label {
                    text: shareButton.text
                    font.pixelSize: Theme.bodySize
                    color: Theme.cinnabar
                }
            }
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            RoundButton44 {
                glyph: "‹"
                text: qsTranslate("Term", "前一日")
                onClicked: head.controller.moveprevday()
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: head.page ? head.page.westerndate : ""
                    font.pixelSize: 22
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    font.bold: true
                    color: Theme.ink
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: head.page ? head.page.westerndate2 : ""
                    font.pixelSize: Theme.bodySize
                    color: Theme.softInk
                }
            }
            RoundButton44 {
                glyph: "›"
                text: qsTranslate("Term", "後一日")
                onClicked: head.controller.movenextday()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            Image {
                Layout.preferredWidth: 88
                Layout.preferredHeight: 88
                source: head.page ? head.page.animalimage : ""
                sourceSize: Qt.size(176, 176)
                fillMode: Image.PreserveAspectFit
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    objectName: "westerndate3"
                    text: head.page ? head.page.westerndate3 : ""
                    font.family: Theme.serifFamily
                    font.pixelSize: 104
                    font.bold: true
                    color: head.page ? head.page.westerndate3Color : Theme.ink
                }
                // The day's god of the twelve: seal red on a 黃道 day, slate on a 黑道 one.
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    objectName: "dayGod"
                    text: head.page ? head.page.dayGod : ""
                    font.family: Theme.serifFamily
                    font.pixelSize: Theme.bodySize
                    font.bold: head.page ? head.page.dayGodYellow : false
                    color: head.page && head.page.dayGodYellow ? Theme.cinnabar : Theme.slate
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
            }
            ColumnLayout {
                Layout.preferredWidth: 88
                spacing: 0
                // Three lines, each shrunk to the column when it is longer.
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: head.page ? head.page.skyearthdate : ""
                    font.family: Theme.serifFamily
                    font.pixelSize: Theme.bodySize + 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    lineHeight: 1.25
                    color: Theme.ink
                }
                InfoButton {
                    Layout.alignment: Qt.AlignHCenter
                    term: qsTranslate("Term", "干支")
                    onClicked: head.tooltips.SkyEarthTooltip()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            // As wide as the info button, so the date stays centred.
            Item {
                Layout.preferredWidth: Theme.touch
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: head.page ? head.page.chinesedate : ""
                font.family: Theme.serifFamily
                font.pixelSize: 22
                color: Theme.cinnabar
                wrapMode: Text.Wrap
            }
            InfoButton {
                Layout.alignment: Qt.AlignVCenter
                term: qsTranslate("Term", "農曆")
                onClicked: head.tooltips.ChineseDateTooltip()
            }
        }
        // The festival, under the lunar date, as a seal-red ribbon.
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            visible: festivalText.text.length > 0
            implicitWidth: festivalText.implicitWidth + 24
            implicitHeight: festivalText.implicitHeight + 8
            radius: height / 2
            color: Theme.cinnabar
            Label {
                id: festivalText
                objectName: "festival"
                anchors.centerIn: parent
                text: head.page ? head.page.festival : ""
                font.family: Theme.serifFamily
                font.pixelSize: Theme.bodySize
                font.bold: true
                color: "white"
            }
        }

        AbstractButton {
            id: saveButton
            objectName: "saveButton"
            Layout.alignment: Qt.AlignHCenter
            implicitHeight: Theme.touch
            implicitWidth: saveRow.implicitWidth + 24
            Accessible.name: saveText.text
            onClicked: if (Instances.favc) Instances.favc.saveFavourite()
            contentItem: Item {
                RowLayout {
                    id: saveRow
                    anchors.centerIn: parent
                    spacing: 6
                    Image {
                        Layout.preferredWidth: 22
                        Layout.preferredHeight: 22
                        source: head.page ? head.page.CalDetailFavIcon : ""
                        sourceSize: Qt.size(44, 44)
                    }
                    Label {
                        id: saveText
                        text: head.page ? head.page.CalDetailFavText : ""
                        font.pixelSize: Theme.bodySize
                        color: Theme.cinnabar
                    }
                }
            }
        }
    }
}
