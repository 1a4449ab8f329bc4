import QtQuick
import QtQuick.Controls
import Almanac

// The activities of 宜 or 忌, each a chip that asks why the day suits or
// forbids it. An activity's words stay together on one chip, which wraps
// only when it is wider than the list.
Flow {
    id: chips
    property list<string> names
    property list<int> ids
    signal explain(int activity)

    spacing: 6

    Repeater {
        model: chips.names.length
        delegate: AbstractButton {
            id: chip
            required property int index
            // The width of the name on one line, with the word list's gaps.
            readonly property real oneLine: Math.ceil(metrics.advanceWidth) + 8 * (text.split(" ").length - 1)
            width: Math.min(implicitWidth, chips.width)
            leftPadding: 10
            rightPadding: 10
            topPadding: 6
            bottomPadding: 6
            implicitWidth: oneLine + leftPadding + rightPadding
            implicitHeight: Math.max(Theme.touch, words.implicitHeight + topPadding + bottomPadding)
            text: chips.names[index]
            Accessible.name: text
            Accessible.description: qsTranslate("Term", "看這天為何宜忌")
            onClicked: chips.explain(chips.ids[index])
            TextMetrics {
                id: metrics
                text: chip.text
                font.pixelSize: Theme.bodySize
            }
            background: Rectangle {
                radius: 8
                color: chip.pressed ? Theme.line : Theme.paper
                border.color: Theme.line
                border.width: 1
            }
            // Word by word, as every list of the page, so that a chip wider
            // than the list breaks only between the words of its name.
            contentItem: Item {
                implicitHeight: words.implicitHeight
                WordFlow {
                    id: words
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    text: chip.text
                }
            }
        }
    }
}
