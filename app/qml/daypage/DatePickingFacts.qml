import QtQuick
import Almanac
import QtQuick.Controls.Basic
import QtQuick.Layouts

// What a date-picker looks up beyond the day's lists: the nine stars, the
// counted period, the pentad, the moon's phase, 旬空 and 太歲. Collapsed under its heading until
// opened, so the page above keeps its order and length.
SectionCard {
    id: section
    property dayPageTexts day
    property ToolTipController tooltips
    property bool expanded: false
    heading: qsTranslate("Term", "擇吉參考")
    accent: Theme.gold
    showInfo: true
    onInfoClicked: section.tooltips.datePickingTooltip()

    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.line
    }

    AbstractButton {
        id: toggle
        objectName: "datePickingToggle"
        Layout.fillWidth: true
        implicitHeight: Math.max(Theme.touch, toggleText.implicitHeight + 8)
        Accessible.role: Accessible.Button
        Accessible.name: toggleText.text
        onClicked: section.expanded = !section.expanded
        background: Item {
            FocusRing {
                control: toggle
            }
        }
        contentItem: Label {
            id: toggleText
            text: (section.expanded ? qsTranslate("Term", "收起") : qsTranslate("Term", "展開"))
                  + (section.expanded ? "  ▴" : "  ▾")
            color: Theme.cinnabar
            font.pixelSize: Theme.bodySize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    // The rows are made when first opened.
    Loader {
        objectName: "datePickingRows"
        Layout.fillWidth: true
        visible: section.expanded
        active: section.expanded || item !== null
        sourceComponent: ColumnLayout {
            spacing: 6
            FactRow {
                columnWidth: section.bodyWidth
                label: qsTranslate("Term", "九星")
                value: section.day.nineStars
                showInfo: false
            }
            Divider {}
            FactRow {
                columnWidth: section.bodyWidth
                label: qsTranslate("Term", "時令")
                value: section.day.seasonPeriod.length > 0 ? section.day.seasonPeriod : "—"
                showInfo: false
            }
            Divider {}
            FactRow {
                columnWidth: section.bodyWidth
                label: qsTranslate("Term", "七十二候")
                value: section.day.pentad
                showInfo: false
            }
            Divider {}
            FactRow {
                columnWidth: section.bodyWidth
                label: qsTranslate("Term", "月相")
                value: section.day.moonPhase.length > 0 ? section.day.moonPhase : "—"
                showInfo: false
            }
            Divider {}
            FactRow {
                columnWidth: section.bodyWidth
                label: qsTranslate("Term", "旬空")
                value: section.day.voidBranches
                showInfo: false
            }
            Divider {}
            FactRow {
                columnWidth: section.bodyWidth
                label: qsTranslate("Term", "太歲方位")
                value: section.day.taiSui
                showInfo: false
            }
        }
    }
}
