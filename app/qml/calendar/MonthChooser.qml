import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Almanac

// Chooses the month to show by year and month, within the calendar's range.
Popup {
    id: chooser
    required property DatePicker picker

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 2 * Theme.gap : 320, 360)
    padding: Theme.gap
    onAboutToShow: {
        years.currentIndex = picker.visibleYearChoice
        months.currentIndex = picker.visibleMonth - 1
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
                Accessible.name: qsTranslate("Term", "年")
            }
            Tumbler {
                id: months
                objectName: "monthTumbler"
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                model: chooser.picker.monthChoices
                visibleItemCount: 5
                Accessible.name: qsTranslate("Term", "月")
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            Button {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch
                text: qsTranslate("Term", "取消")
                Accessible.name: text
                onClicked: chooser.close()
            }
            Button {
                objectName: "chooseMonth"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch
                text: qsTranslate("Term", "確定")
                Accessible.name: text
                highlighted: true
                onClicked: {
                    chooser.picker.showChoice(years.currentIndex, months.currentIndex)
                    chooser.close()
                }
            }
        }
    }
}
