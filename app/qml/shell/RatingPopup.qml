import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Almanac

// The rating prompt, shown while its ModalWindow is open, over a dark scrim
// and with the accept button as the clear first choice. It stays until
// answered: the page's pop-up flag follows the answer, not a stray tap.
Popup {
    id: popup
    required property ModalWindow window
    signal accepted
    signal declined

    anchors.centerIn: T.Overlay.overlay
    width: Math.min(parent ? parent.width - 48 : 360, 380)
    modal: true
    // The keyboard starts on its filled button.
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 20
    visible: window.opened
    background: Rectangle {
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line
    }
    T.Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    contentItem: ColumnLayout {
        spacing: 16
        Label {
            Layout.fillWidth: true
            text: popup.window.titleText
            font.pixelSize: Theme.titleSize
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
        // The primary choice first for the keyboard, and on the right, where
        // a phone puts the confirming button.
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            layoutDirection: Qt.RightToLeft
            ThemeButton {
                objectName: "ratingAccept"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                primary: true
                text: qsTranslate("Term", "好評支持")
                focus: true
                onClicked: popup.accepted()
            }
            ThemeButton {
                objectName: "ratingDecline"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTranslate("Term", "下次再說")
                onClicked: popup.declined()
            }
        }
    }
}
