import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Almanac

// The day page ("CalendarDetail"): everything the almanac says about one day
// on one scrolling page.
Rectangle {
    id: root
    property ChineseCalendarController controller
    property ToolTipController tooltips
    readonly property DayPageElements page: controller ? controller.page : null
    property alias scrollRect: scroll
    property alias contentPanel: content
    property alias target: topMarker
    property alias targetbottom: bottomMarker

    color: Theme.paper

    Flickable {
        id: scroll
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Theme.gap
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // 1 at the top, 0 at the bottom.
        onContentYChanged: if (root.controller && contentHeight > height)
            root.controller.ScrollbarCallback(1 - contentY / (contentHeight - height))
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: content
            x: Theme.gap
            y: Theme.gap
            width: scroll.width - 2 * Theme.gap
            spacing: Theme.gap

            Item {
                id: topMarker
                Layout.fillWidth: true
                Layout.preferredHeight: 0
            }
            DateHead {
                page: root.page
                controller: root.controller
                tooltips: root.tooltips
            }
            ClashCard {
                page: root.page
                onEditPeople: peopleWindow.open()
            }
            ActivityLists {
                page: root.page
                tooltips: root.tooltips
                onExplain: activity => root.controller.explainActivity(activity)
            }
            DayFacts {
                page: root.page
                tooltips: root.tooltips
            }
            SolarTerms {
                page: root.page
                tooltips: root.tooltips
            }
            Item {
                id: bottomMarker
                Layout.fillWidth: true
                Layout.preferredHeight: 0
            }
            DoubleHours {
                page: root.page
            }
            DatePickingFacts {
                page: root.page
                tooltips: root.tooltips
            }
        }
    }

    AbstractButton {
        id: moreHint
        objectName: "scrollformore"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        // Only while there is more below: a view tall enough for the whole
        // page never scrolls, so its position never reaches the bottom.
        visible: root.controller ? root.controller.scrollformore && scroll.contentHeight > scroll.height : false
        implicitWidth: hintText.implicitWidth + 32
        implicitHeight: Theme.touch
        onClicked: root.controller.SnapToButtom()
        background: Rectangle {
            radius: height / 2
            color: Theme.ink
            opacity: 0.75
        }
        contentItem: Text {
            id: hintText
            text: qsTranslate("Term", "向下看更多") + "  ▾"
            color: "white"
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    ActivityWhyPopup {
        objectName: "activityWhy"
        controller: root.controller
    }
    PeopleWindow {
        id: peopleWindow
        objectName: "peopleWindow"
        people: Instances.peoplec
        controller: root.controller
    }

    ShareNotice {
        objectName: "sharenotice"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: moreHint.top
        anchors.bottomMargin: Theme.gap
        text: Instances.socialman ? Instances.socialman.sharenotice : ""
    }
}
