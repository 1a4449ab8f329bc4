import QtQuick
import Almanac
import QtQuick.Controls
import QtQuick.Layouts

// Window 0 keeps its place for the month calendar.
Rectangle {
    color: Theme.paper
    Label {
        anchors.centerIn: parent
        text: qsTranslate("Term", "月曆")
        font.pixelSize: 28
        color: Theme.softInk
    }
}
