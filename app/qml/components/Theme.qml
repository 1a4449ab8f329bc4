pragma Singleton
import QtQuick

// Colours, sizes and fonts of the app, in one place.
QtObject {
    readonly property color paper: "#fbf6ee"
    readonly property color card: "#ffffff"
    readonly property color ink: "#2b2118"
    readonly property color softInk: "#6e5f52"
    readonly property color line: "#e6dccd"
    readonly property color cinnabar: "#b3261e"
    readonly property color jade: "#2e7d5b"
    readonly property color slate: "#4a4a4a"
    readonly property color gold: "#c89b3c"

    readonly property string fontFamily: "Noto Sans CJK TC"
    readonly property string serifFamily: "Noto Serif CJK TC"

    readonly property int gap: 12
    readonly property int radius: 14
    readonly property int touch: 44
    readonly property int bodySize: 17
    readonly property int smallSize: 14
    readonly property int headingSize: 19
}
