import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Almanac

// The main scene: the full-screen windows of the shell's window manager
// (WindowManager.appWindows: 0 the month calendar, 1 "CalendarDetail", then
// "Search" and "Favourites"), the swipe detectors and the pop-ups: the rating
// prompt, the explanations of the day page's terms and the share choices.
// The long-lived controllers are the shell's, read from Instances.
Item {
    id: scene
    readonly property WindowManager windowManager: Instances.windows

    ModalWindow {
        id: explanationWindow
    }
    ToolTipController {
        id: toolTips
        tooltipmodal: explanationWindow
        onOpened: Instances.ccc.modalopennotify()
    }
    // The picture that the social manager captures.
    Binding {
        target: Instances.socialman
        property: "sharemodal"
        value: sharePanel
    }
    PointerTracker {
        id: touches
        window: scene.Window.window
    }
    SwipeDetect {
        touches: touches
        windowManager: scene.windowManager
        onPrevious: Instances.ccc.swipeprevday()
        onNext: Instances.ccc.swipenextday()
    }
    SwipeDetectCalendar {
        touches: touches
        windowManager: scene.windowManager
        onPrevious: monthCalendar.picker.ShowPreviousMonth()
        onNext: monthCalendar.picker.ShowNextMonth()
    }
    BackButtontoQuit {}

    // Like the day buttons, which a pop-up covers.
    Shortcut {
        sequence: "Left"
        enabled: scene.windowManager.currentIndex === 1 && Instances.ccc && !Instances.ccc.modalpoped
        onActivated: Instances.ccc.moveprevday()
    }
    Shortcut {
        sequence: "Right"
        enabled: scene.windowManager.currentIndex === 1 && Instances.ccc && !Instances.ccc.modalpoped
        onActivated: Instances.ccc.movenextday()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        WindowPanes {
            Layout.fillWidth: true
            Layout.fillHeight: true
            windowManager: scene.windowManager
            MonthCalendar {
                id: monthCalendar
                picker: Instances.dp
                onExplainUncertain: explanation => uncertainDayPopup.explain(explanation)
            }
            DayPage {
                id: dayPage
                controller: Instances.ccc
                tooltips: toolTips
                onExplainUncertain: explanation => uncertainDayPopup.explain(explanation)
            }
            SearchPage {
                controller: Instances.sc
            }
            FavouritesPage {
                controller: Instances.favc
            }
        }
        BottomBar {
            Layout.fillWidth: true
            windowManager: scene.windowManager
        }
    }

    ShareLayout {
        id: sharePanel
        objectName: "sharemodal"
        readonly property size pictureSize: Instances.socialman
            ? Instances.socialman.sharePanelSize(Qt.size(scene.width, scene.height), Screen.devicePixelRatio)
            : Qt.size(0, 0)
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: pictureSize.width
        height: pictureSize.height
        visible: false
        controller: Instances.ccc
    }

    ShareChoicePopup {}

    ExplanationPopup {
        window: explanationWindow
        onDismissed: {
            explanationWindow.closeWindow();
            Instances.ccc.modalclosenotify();
        }
    }

    UncertainDayPopup {
        id: uncertainDayPopup
    }

    RatingPopup {
        window: Instances.ccc.likeus
        onAccepted: Instances.ccc.LikeUsOK()
        onDeclined: Instances.ccc.LikeUsCancel()
    }
}
