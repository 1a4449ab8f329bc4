import QtQuick
import Almanac

// The app's full-screen windows, its children in the window manager's order
// (0 the month calendar, 1 the day page, ...), one at a time as the manager
// shows them. From a tablet's width on, the month calendar and the day page
// stand side by side while either is shown. The manager's window is then the
// pane last touched: a press in a pane opens its window, so a swipe moves
// the day on the day page and turns the month on the calendar, as the swipe
// detectors decide by the window shown.
Item {
    id: panes
    required property WindowManager windowManager
    default property alias windows: holder.data
    readonly property int shown: windowManager.currentIndex
    readonly property bool twoPanes: width >= Theme.twoPaneWidth && shown <= 1
    readonly property real calendarWidth: twoPanes ? Math.min(480, Math.round(0.4 * width)) : width

    // Whether the window at `index` is on the screen.
    function shows(index: int): bool {
        return shown === index || (twoPanes && index <= 1);
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    function placeWindows() {
        for (let i = 0; i < holder.children.length; ++i) {
            const window = holder.children[i];
            const index = i;
            window.y = 0;
            window.height = Qt.binding(() => panes.height);
            window.x = Qt.binding(() => index === 1 && panes.twoPanes ? panes.calendarWidth : 0);
            window.width = Qt.binding(() => !panes.twoPanes ? panes.width
                                           : index === 0 ? panes.calendarWidth
                                           : panes.width - panes.calendarWidth);
            window.visible = Qt.binding(() => panes.shows(index));
        }
    }
    Component.onCompleted: placeWindows()

    // Over each of the two panes, watching presses without taking them.
    component PaneWatcher: Item {
        id: watcher
        required property int paneIndex
        y: 0
        height: panes.height
        visible: panes.twoPanes
        Accessible.ignored: true
        PointHandler {
            onActiveChanged: if (active && panes.shown !== watcher.paneIndex)
                panes.windowManager.openWindow(panes.windowManager.windows[watcher.paneIndex])
        }
    }
    PaneWatcher {
        paneIndex: 0
        x: 0
        width: panes.calendarWidth
    }
    PaneWatcher {
        paneIndex: 1
        x: panes.calendarWidth
        width: panes.width - panes.calendarWidth
    }
    // The line between the panes.
    Rectangle {
        visible: panes.twoPanes
        x: panes.calendarWidth
        width: 1
        height: panes.height
        color: Theme.line
    }
}
