import QtQuick
import Almanac
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The day facts, one row each: the officer, the clash, the gods'
// directions, the foetus god, the mansion, NaYin, Peng Zu and the Western
// sign, under a heading that says so.
SectionCard {
    id: facts
    property dayPageTexts day
    property ToolTipController tooltips
    heading: qsTranslate("Term", "本日資料")
    accent: Theme.gold

    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.line
    }

    FactRow {

        columnWidth: facts.bodyWidth
        label: qsTranslate("Term", "十二建星")
        value: facts.day.construct
        onInfoClicked: facts.tooltips.ConstructTooltip()
    }
    Divider {}
    FactRow {
        columnWidth: facts.bodyWidth
        label: qsTranslate("Term", "沖煞")
        value: facts.day.clash
        onInfoClicked: facts.tooltips.ChungTooltip()
    }
    Divider {}
    FactRow {
        columnWidth: facts.bodyWidth
        label: qsTranslate("Term", "吉神方位")
        value: facts.day.godDirections
        onInfoClicked: facts.tooltips.HappyGodTooltip()
    }
    Divider {}
    FactRow {
        columnWidth: facts.bodyWidth
        label: qsTranslate("Term", "胎神")
        value: facts.day.foetusGod
        onInfoClicked: facts.tooltips.BadyTooltip()
    }
    Divider {}
    FactRow {
        columnWidth: facts.bodyWidth
        label: qsTranslate("Term", "二十八宿")
        value: facts.day.mansion
        onInfoClicked: facts.tooltips.starTooltip()
    }
    Divider {}
    FactRow {
        columnWidth: facts.bodyWidth
        label: qsTranslate("Term", "納音")
        value: facts.day.naYin
        onInfoClicked: facts.tooltips.naingTooltip()
    }
    Divider {}
    FactRow {
        columnWidth: facts.bodyWidth
        label: qsTranslate("Term", "彭祖百忌")
        value: facts.day.pengZu
        onInfoClicked: facts.tooltips.banjoeTooltip()
    }
    Divider {}
    FactRow {
        columnWidth: facts.bodyWidth
        label: qsTranslate("Term", "星座")
        value: facts.day.westernSign
        onInfoClicked: facts.tooltips.constellTooltip()
    }
}
