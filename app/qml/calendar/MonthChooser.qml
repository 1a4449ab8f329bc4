import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Almanac

// Chooses the month to show by year and month, within the calendar's range.
Popup {
    id: chooser
    required property DatePicker picker

    modal: true
    focus: true
    anchors.centerIn: T.Overlay.overlay
    width: Math.min(parent ? parent.width - 2 * Theme.gap : 320, 360)
    padding: Theme.gap
    // Straight to the shown month, without scrolling through the years.
    onAboutToShow: {
        years.currentIndex = picker.visibleYearChoice
        years.positionViewAtIndex(picker.visibleYearChoice, Tumbler.Center)
        months.currentIndex = picker.visibleMonth - 1
        months.positionViewAtIndex(picker.visibleMonth - 1, Tumbler.Center)
    }
    background: Rectangle {
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line
    }

    contentItem: ColumnLayout {
        spacing: Theme.gap
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("Term", "選擇年月")
            font.pixelSize: Theme.headingSize
            font.bold: true
            color: Theme.ink
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            Tumbler {
                id: years
                objectName: "yearTumbler"
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                model: chooser.picker.yearChoices
                visibleItemCount: 5
                font.pixelSize: Theme.bodySize
                Accessible.name: qsTranslate("Term", "年")
            }
            Tumbler {
                id: months
                objectName: "monthTumbler"
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                model: chooser.picker.monthChoices
                visibleItemCount: 5
                font.pixelSize: Theme.bodySize
                Accessible.name: qsTranslate("Term", "月")
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            ChooserButton {
                text: qsTranslate("Term", "取消")
                onClicked: chooser.close()
            }
            ChooserButton {
                objectName: "chooseMonth"
                text: qsTranslate("Term", "確定")
                filled: true
                onClicked: {
                    chooser.picker.showChoice(years.currentIndex, months.currentIndex)
                    chooser.close()
                }
            }
        }
    }

    component ChooserButton: AbstractButton {
        id: button
        property bool filled: false
        Layout.fillWidth: true
        implicitHeight: Math.max(Theme.touch, contentItem.implicitHeight + 12)
        Accessible.role: Accessible.Button
        Accessible.name: text
        background: Rectangle {
            radius: height / 2
            color: button.filled ? (button.pressed ? Qt.darker(Theme.cinnabar, 1.2) : Theme.cinnabar)
                                 : (button.pressed ? Theme.line : "transparent")
            border.color: Theme.cinnabar
            border.width: 1
            FocusRing {
                control: button
                radius: height / 2
            }
        }
        contentItem: Text {
            text: button.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.bodySize
            color: button.filled ? "white" : Theme.cinnabar
        }
    }
}
