import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Almanac

// The month calendar (window 0): the header with the month buttons, the
// month's title (tap to choose a month), the ten-year buttons and today;
// the weekday headings 日 ... 六; six weeks of day cells from the
// DatePicker's cells. dayPicked hands on the day the user picked.
Rectangle {
    id: root
    property alias picker: datePicker
    // The saved dates, whose days carry a heart.
    property alias savedDates: datePicker.savedDates
    signal dayPicked(int year, int month, int day)
    // A day's explanation of why almanacs may differ on it, asked for.
    signal explainUncertain(string explanation)
    // Each ten-year button takes at most half of what today's leaves.
    readonly property real tenYearsWidth: Math.max(Theme.touch, (Math.min(width, 640) - 16 - todayButton.implicitWidth) / 2 - 8)
    readonly property real sideMargin: Math.max(0, Math.min(Theme.gap, (width - 7 * Theme.touch) / 2 - 2))

    color: Theme.paper

    DatePicker {
        id: datePicker
        lowerBound: "1900-01-01"
        upperBound: "2100-12-31"
        onDayPicked: (year, month, day) => root.dayPicked(year, month, day)
    }
    // The widget's once-per-frame step, running only while a redraw is asked for.
    FrameAnimation {
        running: datePicker.redrawRequested
        onTriggered: datePicker.frameStep()
    }

    ColumnLayout {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 640)
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap / 2
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            spacing: 0
            CalendarHeaderButton {
                objectName: "previousMonthButton"
                headerButton: datePicker.previousMonthButton
                iconOnly: true
                onClicked: datePicker.ShowPreviousMonth()
            }
            AbstractButton {
                id: titleButton
                objectName: "monthTitle"
                Layout.fillWidth: true
                implicitHeight: Theme.touch
                text: datePicker.title
                Accessible.name: text
                Accessible.description: qsTranslate("Term", "選擇年月")
                onClicked: chooser.open()
                background: Rectangle {
                    radius: Theme.radius
                    color: titleButton.pressed ? Theme.line : "transparent"
                    FocusRing {
                        control: titleButton
                        radius: Theme.radius
                    }
                }
                contentItem: Text {
                    text: titleButton.text + " ▾"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Theme.titleSize
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.bodySize
                    font.bold: true
                    color: Theme.ink
                }
            }
            CalendarHeaderButton {
                objectName: "nextMonthButton"
                headerButton: datePicker.nextMonthButton
                iconOnly: true
                onClicked: datePicker.ShowNextMonth()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            spacing: 4
            CalendarHeaderButton {
                objectName: "PrevioustenYearButton"
                Layout.maximumWidth: root.tenYearsWidth
                headerButton: datePicker.PrevioustenYearButton
                onClicked: datePicker.ShowPrevioustenYear()
            }
            Item {
                Layout.fillWidth: true
            }
            CalendarHeaderButton {
                id: todayButton
                objectName: "todayButton"
                headerButton: datePicker.todayButton
                onClicked: datePicker.showToday()
            }
            Item {
                Layout.fillWidth: true
            }
            CalendarHeaderButton {
                objectName: "NexttenYearButton"
                Layout.maximumWidth: root.tenYearsWidth
                headerButton: datePicker.NexttenYearButton
                imageAfterText: true
                onClicked: datePicker.ShowNexttenYear()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Side margins only where the cells stay 44 px wide.
            Layout.leftMargin: root.sideMargin
            Layout.rightMargin: root.sideMargin
            Layout.bottomMargin: root.sideMargin
            radius: Theme.radius
            color: Theme.card
            border.color: Theme.line

            ColumnLayout {
                anchors.fill: parent
                anchors.topMargin: 4
                anchors.bottomMargin: 4
                spacing: 0
                // The weekday headings from the culture's first day, in
                // columns of the grid's widths. Laid out here rather than by
                // DayOfWeekRow, which sized its headings only at some of its
                // width changes and left them in a heap when the calendar
                // first showed beside the day page.
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    Layout.bottomMargin: 6
                    spacing: grid.spacing
                    Repeater {
                        model: 7
                        delegate: Text {
                            required property int index
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            text: Instances.ccc ? Instances.ccc.calendardayofweek[(index + datePicker.locale.firstDayOfWeek) % 7] : ""
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: Theme.smallSize
                            font.bold: true
                            color: Theme.softInk
                        }
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.line
                }
                MonthGrid {
                    id: grid
                    objectName: "monthGrid"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    locale: datePicker.locale
                    year: datePicker.visibleYear
                    month: datePicker.visibleMonth - 1
                    spacing: 0
                    // Six weeks of cells from the DatePicker's cells, day for
                    // day the grid's own. Each cell binds its own size: the
                    // grid sizes only the cells it finds at its own changes.
                    contentItem: Grid {
                        rows: 6
                        columns: 7
                        rowSpacing: grid.spacing
                        columnSpacing: grid.spacing
                        Repeater {
                            model: datePicker.cells
                            delegate: DayCell {
                                width: (grid.availableWidth - 6 * grid.spacing) / 7
                                height: (grid.availableHeight - 5 * grid.spacing) / 6
                                onClicked: datePicker.pickCell(index)
                                onUncertainClicked: root.explainUncertain(uncertainText)
                            }
                        }
                    }
                }
            }
        }
    }

    MonthChooser {
        id: chooser
        picker: datePicker
    }
}
