import QtQuick
import QtQuick.Controls.Basic
import Almanac

// One day of the month grid, bound to its row of the cells model: the day
// number, the lunar label (ChiText), the mark of a festival, the mark of a
// 黃道 day and the heart of a saved day (Hearticon).
// Today's cell and the selected cell have looks of their own; days of the
// neighbouring months are faint. A tap picks the day; a finger that moves
// on (a swipe turning the month) picks nothing.
Control {
    id: cell
    objectName: "dayCell"
    required property int index
    required property string dayNumber
    required property string lunarLabel
    required property bool saved
    required property bool inVisibleMonth
    required property bool today
    required property bool selected
    required property bool pickable
    required property color numberColor
    required property string accessibleName
    required property string festival
    required property string uncertainText
    required property bool yellowPath

    readonly property bool pressed: tap.pressed
    signal clicked()
    // The sign of a day almanacs may give differently was tapped.
    signal uncertainClicked()

    enabled: pickable
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: clicked()
    focusPolicy: Qt.TabFocus
    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()

    TapHandler {
        id: tap
        onTapped: cell.clicked()
    }
    opacity: !pickable ? 0.25 : inVisibleMonth ? 1 : 0.45

    background: Rectangle {
        radius: 10
        color: cell.pressed ? Theme.line : cell.selected ? "#fdecea" : "transparent"
        border.color: Theme.cinnabar
        border.width: cell.selected || cell.visualFocus ? 2 : 0
    }

    contentItem: Item {
        Rectangle {
            id: todayMark
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: number.verticalCenter
            width: Math.min(parent.width - 4, Math.max(34, number.implicitHeight + 4))
            height: width
            radius: width / 2
            color: Theme.cinnabar
            visible: cell.today
        }
        Text {
            id: number
            objectName: "dayNumber"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.verticalCenter
            anchors.bottomMargin: -2
            text: cell.dayNumber
            font.pixelSize: Theme.size(19)
            font.bold: cell.today || cell.selected
            color: cell.today ? "white"
                 : cell.selected ? Theme.ink
                 : cell.inVisibleMonth ? cell.numberColor : Theme.softInk
        }
        Text {
            objectName: "ChiText"
            anchors.top: number.bottom
            anchors.topMargin: 4
            anchors.left: parent.left
            anchors.right: parent.right
            horizontalAlignment: Text.AlignHCenter
            text: cell.lunarLabel
            font.pixelSize: Theme.tinySize
            // A small cell shrinks its label rather than cut it.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            elide: Text.ElideRight
            color: Theme.softInk
        }
        // A festival: a small seal-red diamond at the number's top left,
        // across from the heart; its name is in the accessible name.
        Rectangle {
            objectName: "festivalMark"
            x: todayMark.x - width / 2 + 1
            y: todayMark.y - 1
            width: 8
            height: 8
            rotation: 45
            color: cell.today ? Theme.gold : Theme.cinnabar
            visible: cell.festival.length > 0
        }
        // A 黃道 day: a small gold dot at the number's bottom left.
        Rectangle {
            objectName: "yellowPathMark"
            x: todayMark.x - width / 2 + 1
            y: todayMark.y + todayMark.height - height
            width: 6
            height: 6
            radius: 3
            color: cell.today ? "white" : Theme.gold
            visible: cell.yellowPath
        }
        // At the number's top right, where it reads as the mark of this day
        // however tall the cell.
        Image {
            objectName: "Hearticon"
            x: todayMark.x + todayMark.width - width / 2 - 1
            y: todayMark.y - 3
            source: "qrc:/almanac/images/heart_filled.svg"
            sourceSize: Qt.size(12, 12)
            visible: cell.saved
        }
        // At the number's top left, across from the heart; the button reaches
        // beyond its mark for a finger, and takes its taps from the cell's.
        UncertainSign {
            objectName: "uncertainSign"
            markSize: 13
            width: Math.min(28, parent.width / 2)
            height: width
            x: Math.max(-cell.leftPadding, todayMark.x - width / 2 + 1)
            y: todayMark.y - height / 2 + 3
            visible: cell.uncertainText.length > 0
            onClicked: cell.uncertainClicked()
        }
    }
}
