import QtQuick
import QtQuick.Controls.Basic
import Almanac

// The sign of a day on which almanacs may differ, as a button that opens the
// day's explanation; larger than its mark so a finger finds it.
AbstractButton {
    id: sign
    property alias markSize: mark.implicitWidth
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    text: qsTranslate("Term", "日期或有出入")
    Accessible.name: text
    contentItem: Item {
        UncertainMark {
            id: mark
            anchors.centerIn: parent
            pressed: sign.pressed
        }
    }
}
