import QtQuick
import Almanac

// The mark of one double hour. A lucky hour is a filled red seal, an unlucky
// one an outlined dark square and a neutral one plain text, so the three
// differ by shape as well as colour; the seal widens for a longer word.
Item {
    id: mark
    property string text
    property int kind: DayPageElements.NeutralHour
    // The widest the mark may grow.
    property real maxWidth: 72
    readonly property bool lucky: kind === DayPageElements.LuckyHour
    readonly property bool unlucky: kind === DayPageElements.UnluckyHour
    implicitWidth: Math.max(34, Math.min(word.implicitWidth + 12, maxWidth))
    implicitHeight: 34

    Rectangle {
        anchors.fill: parent
        visible: mark.lucky || mark.unlucky
        radius: mark.lucky ? height / 2 : 4
        color: mark.lucky ? Theme.cinnabar : "transparent"
        border.color: mark.lucky ? Theme.cinnabar : Theme.slate
        border.width: 2
    }
    Text {
        id: word
        anchors.centerIn: parent
        width: Math.min(implicitWidth, mark.maxWidth - 12)
        horizontalAlignment: Text.AlignHCenter
        text: mark.text
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        font.family: Theme.serifFamily
        font.pixelSize: text.length > 1 ? 14 : 18
        font.bold: mark.lucky || mark.unlucky
        color: mark.lucky ? "white" : mark.unlucky ? Theme.slate : Theme.softInk
    }
}
