import QtQuick
import Almanac
import QtQuick.Controls
import QtQuick.Layouts

// What the day suits and does not suit, then its good and bad spirits.
ColumnLayout {
    id: lists
    property DayPageElements page
    // Asked to explain an activity, by its Activity index.
    signal explain(int activity)
    Layout.fillWidth: true
    spacing: Theme.gap

    component BadgedList: Rectangle {
        id: item
        property string listName
        property string badge
        property color tint
        property string body
        property list<string> activityNames
        property list<int> activityIds
        property bool filledBadge
        Layout.fillWidth: true
        implicitHeight: Math.max(row.implicitHeight, 56) + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line
        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gap
            // 宜 is a filled seal, 忌 an outlined one: they differ by more than colour.
            Rectangle {
                Layout.alignment: Qt.AlignTop
                width: 48
                height: 48
                radius: item.filledBadge ? 24 : 8
                color: item.filledBadge ? item.tint : "transparent"
                border.color: item.tint
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: item.badge
                    font.family: Theme.serifFamily
                    font.pixelSize: 26
                    font.bold: true
                    color: item.filledBadge ? "white" : item.tint
                }
            }
            // The activities as chips; the day warning, which has none, as text.
            ActivityChips {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                visible: item.activityIds.length > 0
                objectName: item.listName + "Chips"
                names: item.activityNames
                ids: item.activityIds
                onExplain: activity => lists.explain(activity)
            }
            WordFlow {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                visible: item.activityIds.length === 0
                objectName: item.listName
                text: item.body
            }
            InfoButton {
                Layout.alignment: Qt.AlignTop
                term: item.badge
            }
        }
    }

    BadgedList {
        listName: "suitable"
        badge: qsTranslate("Term", "宜")
        tint: Theme.jade
        filledBadge: true
        body: lists.page ? lists.page.suitable : ""
        activityNames: lists.page ? lists.page.suitableNames : []
        activityIds: lists.page ? lists.page.suitableIds : []
    }
    BadgedList {
        listName: "notsuitable"
        badge: qsTranslate("Term", "忌")
        tint: Theme.cinnabar
        filledBadge: false
        body: lists.page ? lists.page.notsuitable : ""
        activityNames: lists.page ? lists.page.notsuitableNames : []
        activityIds: lists.page ? lists.page.notsuitableIds : []
    }
    SectionCard {
        heading: qsTranslate("Term", "吉神宜趨")
        accent: Theme.jade
        WordFlow {
            Layout.fillWidth: true
            objectName: "GoodGod"
            text: lists.page ? lists.page.GoodGod : ""
        }
    }
    SectionCard {
        heading: qsTranslate("Term", "凶神宜忌")
        accent: Theme.cinnabar
        WordFlow {
            Layout.fillWidth: true
            objectName: "BadGod"
            text: lists.page ? lists.page.BadGod : ""
        }
    }
}
