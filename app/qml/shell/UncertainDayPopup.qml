import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Almanac

// Why almanacs may differ on a day: opened by the sign on the day page and
// in the month calendar with the day's explanation, closed by its button or
// a tap beside it. A long explanation scrolls. While it is open the day page
// ignores swipes.
Popup {
    id: popup
    objectName: "uncertainDayPopup"
    property string text

    function explain(explanation) {
        text = explanation;
        open();
    }

    anchors.centerIn: T.Overlay.overlay
    width: Math.min(parent ? parent.width - 48 : 360, 420)
    modal: true
    padding: 20
    onOpened: if (Instances.ccc) Instances.ccc.modalopennotify()
    onClosed: if (Instances.ccc) Instances.ccc.modalclosenotify()
    background: Rectangle {
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line
    }

    contentItem: ColumnLayout {
        spacing: 16
        Label {
            Layout.fillWidth: true
            text: qsTranslate("Term", "日期或有出入")
            font.pixelSize: 22
            font.bold: true
            color: Theme.ink
            wrapMode: Text.Wrap
        }
        Flickable {
            id: scroll
            Layout.fillWidth: true
            // The window's height less the heading, the button and margins.
            Layout.preferredHeight: Math.min(explanation.implicitHeight,
                                             (popup.parent ? popup.parent.height : 640) - 220)
            contentHeight: explanation.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
            Label {
                id: explanation
                objectName: "uncertainDayText"
                width: scroll.width
                text: popup.text
                font.pixelSize: Theme.bodySize
                lineHeight: 1.2
                color: Theme.ink
                wrapMode: Text.Wrap
            }
        }
        Button {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch
            text: qsTranslate("Term", "確定")
            font.pixelSize: Theme.bodySize
            highlighted: true
            onClicked: popup.close()
        }
    }
}
