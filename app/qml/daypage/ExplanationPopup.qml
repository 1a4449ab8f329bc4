import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Almanac

// The explanation of a term of the day page, shown while its ModalWindow is
// open. It closes only by its own button, which sends dismissed: a swipe
// over it must leave the day as it is.
Popup {
    id: popup
    objectName: "explanation"
    required property ModalWindow window
    signal dismissed

    anchors.centerIn: T.Overlay.overlay
    width: Math.min(parent ? parent.width - 32 : 360, 440)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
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
        spacing: 14
        Label {
            objectName: "explanationTitle"
            Layout.fillWidth: true
            text: popup.window.titleText
            font.pixelSize: Theme.titleSize
            font.bold: true
            color: Theme.cinnabar
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        // Long texts scroll on a short window; the button stays in view.
        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: description.implicitHeight
            contentWidth: availableWidth
            clip: true
            Label {
                id: description
                objectName: "explanationText"
                width: scroll.availableWidth
                text: popup.window.descriptionText
                font.pixelSize: Theme.bodySize
                lineHeight: 1.2
                color: Theme.ink
                wrapMode: Text.Wrap
            }
        }
        ThemeButton {
            objectName: "explanationClose"
            Layout.alignment: Qt.AlignHCenter
            Layout.minimumWidth: 120
            primary: true
            focus: true
            text: qsTranslate("Term", "關閉")
            onClicked: popup.dismissed()
        }
    }
}
