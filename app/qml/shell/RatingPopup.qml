import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Almanac

// The rating prompt, shown while its ModalWindow is open. It stays until
// answered: the page's pop-up flag follows the answer, not a stray tap.
Popup {
    id: popup
    required property ModalWindow window
    signal accepted
    signal declined

    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 48 : 360, 380)
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 20
    visible: window.opened
    background: Rectangle {
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line
    }

    contentItem: ColumnLayout {
        spacing: 16
        Label {
            Layout.fillWidth: true
            text: popup.window.titleText
            font.pixelSize: 22
            font.bold: true
            color: Theme.cinnabar
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            text: popup.window.descriptionText
            font.pixelSize: Theme.bodySize
            color: Theme.ink
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            Button {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch
                text: qsTranslate("Term", "下次再說")
                font.pixelSize: Theme.bodySize
                onClicked: popup.declined()
            }
            Button {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch
                text: qsTranslate("Term", "好評支持")
                font.pixelSize: Theme.bodySize
                highlighted: true
                onClicked: popup.accepted()
            }
        }
    }
}
