import QtQuick
import Almanac
import QtQuick.Controls
import QtQuick.Layouts

// What the day suits and does not suit, then its good and bad spirits.
ColumnLayout {
    id: lists
    property DayPageElements page
    property ToolTipController tooltips
    // Asked to explain an activity, by its Activity index.
    signal explain(int activity)
    Layout.fillWidth: true
    spacing: Theme.gap

    // Both seals as wide as the wider word, so that the two lists start in
    // line.
    readonly property real sealWidth: Math.max(48, suitableWord.width + 16, avoidWord.width + 16)
    TextMetrics {
        id: suitableWord
        text: qsTranslate("Term", "宜")
        font.family: Theme.serifFamily
        font.pixelSize: text.length > 1 ? 15 : 26
        font.bold: true
    }
    TextMetrics {
        id: avoidWord
        text: qsTranslate("Term", "忌")
        font: suitableWord.font
    }

    component BadgedList: Rectangle {
        id: item
        property string listName
        property string badge
        property color tint
        property var terms: []
        property list<string> activityNames
        property list<int> activityIds
        property bool filledBadge
        signal infoClicked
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
            // The seal with its info button below, leaving the list the
            // rest of the width.
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 0
                // 宜 is a filled seal, 忌 an outlined one: they differ by more
                // than colour. A seal widens for a word longer than one character.
                Rectangle {
                    Layout.preferredWidth: lists.sealWidth
                    Layout.preferredHeight: 48
                    radius: item.filledBadge ? 24 : 8
                    color: item.filledBadge ? item.tint : "transparent"
                    border.color: item.tint
                    border.width: 2
                    Text {
                        anchors.centerIn: parent
                        text: item.badge
                        font.family: Theme.serifFamily
                        font.pixelSize: item.badge.length > 1 ? 15 : 26
                        font.bold: true
                        color: item.filledBadge ? "white" : item.tint
                    }
                }
                InfoButton {
                    objectName: item.listName + "Info"
                    Layout.alignment: Qt.AlignHCenter
                    term: item.badge
                    onClicked: item.infoClicked()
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
                words: item.terms
            }
        }
    }

    BadgedList {
        listName: "suitable"
        badge: qsTranslate("Term", "宜")
        tint: Theme.jade
        filledBadge: true
        terms: lists.page ? lists.page.suitableTerms : []
        activityNames: lists.page ? lists.page.suitableNames : []
        activityIds: lists.page ? lists.page.suitableIds : []
        onInfoClicked: lists.tooltips.SuitableTooltip()
    }
    BadgedList {
        listName: "notsuitable"
        badge: qsTranslate("Term", "忌")
        tint: Theme.cinnabar
        filledBadge: false
        terms: lists.page ? lists.page.notsuitableTerms : []
        activityNames: lists.page ? lists.page.notsuitableNames : []
        activityIds: lists.page ? lists.page.notsuitableIds : []
        onInfoClicked: lists.tooltips.NotSuitableTooltip()
    }
    SectionCard {
        heading: qsTranslate("Term", "吉神宜趨")
        accent: Theme.jade
        showInfo: true
        onInfoClicked: lists.tooltips.GoodGodTooltip()
        WordFlow {
            Layout.fillWidth: true
            objectName: "GoodGod"
            words: lists.page ? lists.page.GoodGodTerms : []
        }
    }
    SectionCard {
        heading: qsTranslate("Term", "凶神宜忌")
        accent: Theme.cinnabar
        showInfo: true
        onInfoClicked: lists.tooltips.BadGodTooltip()
        WordFlow {
            Layout.fillWidth: true
            objectName: "BadGod"
            words: lists.page ? lists.page.BadGodTerms : []
        }
    }
}
