import QtQuick
import Almanac
import QtQuick.Controls

// A space-separated list laid out word by word, so that a line breaks only
// between words: Chinese text would otherwise break between any two
// characters and split an activity or spirit name over two lines.
Flow {
    id: flow
    property string text
    property int pixelSize: Theme.bodySize
    property color color: Theme.ink

    spacing: 8
    Accessible.name: text

    Repeater {
        model: flow.text.length > 0 ? flow.text.split(" ") : []
        delegate: Label {
            required property string modelData
            text: modelData
            font.pixelSize: flow.pixelSize
            color: flow.color
        }
    }
}
