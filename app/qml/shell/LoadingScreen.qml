import QtQuick
import Almanac
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    property alias progressBar: bar
    color: Theme.paper

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width * 0.7
        spacing: 24
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Term", "黃曆")
            font.family: Theme.serifFamily
            font.pixelSize: Theme.size(56)
            font.bold: true
            color: Theme.cinnabar
        }
        ProgressBar {
            id: bar
            Layout.fillWidth: true
            from: 0
            to: 1
        }
    }
}
