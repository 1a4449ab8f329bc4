import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Almanac

// Switches between the full-screen windows.
Rectangle {
    id: bar
    required property WindowManager windowManager
    implicitHeight: 60
    color: Theme.card
    border.color: Theme.line

    RowLayout {
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: [
                { name: "Calendar", label: qsTranslate("Term", "月曆") },
                { name: "CalendarDetail", label: qsTranslate("Term", "黃曆") }
            ]
            delegate: TabButton {
                required property var modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: modelData.label
                font.pixelSize: Theme.bodySize
                checked: bar.windowManager.currentWindow === modelData.name
                onClicked: bar.windowManager.openWindow(modelData.name)
            }
        }
    }
}
