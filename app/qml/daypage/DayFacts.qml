import QtQuick
import Almanac
import QtQuick.Controls
import QtQuick.Layouts

// The day facts, one row each: the officer, the clash, the gods'
// directions, the foetus god, the mansion, NaYin, Peng Zu and the Western
// sign, under a heading that says so.
SectionCard {
    id: facts
    property DayPageElements page
    property ToolTipController tooltips
    heading: qsTranslate("Term", "本日資料")
    accent: Theme.gold

    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.line
    }

    FactRow {
        label: qsTranslate("Term", "十二建星")
        value: facts.page ? facts.page.Construct : ""
        onInfoClicked: facts.tooltips.ConstructTooltip()
    }
    Divider {}
    FactRow {
        label: qsTranslate("Term", "沖煞")
        value: facts.page ? facts.page.Chung : ""
        onInfoClicked: facts.tooltips.ChungTooltip()
    }
    Divider {}
    FactRow {
        label: qsTranslate("Term", "吉神方位")
        value: facts.page ? facts.page.HappyGod : ""
        onInfoClicked: facts.tooltips.HappyGodTooltip()
    }
    Divider {}
    FactRow {
        label: qsTranslate("Term", "胎神")
        value: facts.page ? facts.page.Baby : ""
        onInfoClicked: facts.tooltips.BadyTooltip()
    }
    Divider {}
    FactRow {
        label: qsTranslate("Term", "二十八宿")
        value: facts.page ? facts.page.twentyeightstar : ""
        onInfoClicked: facts.tooltips.starTooltip()
    }
    Divider {}
    FactRow {
        label: qsTranslate("Term", "納音")
        value: facts.page ? facts.page.naing : ""
        onInfoClicked: facts.tooltips.naingTooltip()
    }
    Divider {}
    FactRow {
        label: qsTranslate("Term", "彭祖百忌")
        value: facts.page ? facts.page.banjoe : ""
        onInfoClicked: facts.tooltips.banjoeTooltip()
    }
    Divider {}
    FactRow {
        label: qsTranslate("Term", "星座")
        value: facts.page ? facts.page.constell : ""
        onInfoClicked: facts.tooltips.constellTooltip()
    }
}
