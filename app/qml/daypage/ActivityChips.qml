import QtQuick
import QtQuick.Controls.Basic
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
            width: Math.min(implicitWidth, chips.width)
            leftPadding: 10
            rightPadding: 10
            topPadding: 6
            bottomPadding: 6
            implicitWidth: name.implicitWidth + leftPadding + rightPadding
            implicitHeight: Math.max(Theme.touch, name.implicitHeight + topPadding + bottomPadding)
            text: chips.names[index]
            objectName: "activityChip"
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.description: qsTranslate("Term", "看這天為何宜忌")
            onClicked: chips.explain(chips.ids[index])
            background: Rectangle {
                radius: 8
                color: chip.pressed ? Theme.line : Theme.paper
                border.color: Theme.line
                border.width: 1
                FocusRing {
                    control: chip
                    radius: 8
                }
            }
            // The name on one line; only a chip wider than the list wraps,
            // between the words of its name.
            contentItem: Label {
                id: name
                objectName: "term"
                text: chip.text
                font.pixelSize: Theme.bodySize
                color: Theme.ink
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
