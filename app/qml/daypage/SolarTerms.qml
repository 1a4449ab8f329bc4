import QtQuick
import Almanac
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The previous and the next solar term with their distance in days.
SectionCard {
    id: terms
    property dayPageTexts day
    property ToolTipController tooltips
    heading: qsTranslate("Term", "節氣")
    accent: Theme.gold

    FactRow {

        columnWidth: terms.bodyWidth
        label: qsTranslate("Term", "上一節氣")
        value: terms.day.lastTerm
        onInfoClicked: terms.tooltips.lastsolarTooltip()
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.line
    }
    FactRow {
        columnWidth: terms.bodyWidth
        label: qsTranslate("Term", "下一節氣")
        value: terms.day.nextTerm
        onInfoClicked: terms.tooltips.nextsolarTooltip()
    }
}
