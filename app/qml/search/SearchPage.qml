import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Almanac

// The search screen ("Search"): a year, a month or any month, an activity and
// 宜 or 忌, then the days found, each opening its day on a tap.
Rectangle {
    id: page
    property SearchController controller

    color: Theme.paper

    // A dropdown list under its caption; the list reports the user's pick.
    component Choice: ColumnLayout {
        id: choice
        property string caption
        property string placeholderText
        property DropdownList list
        property alias box: combo
        spacing: 2
        Label {
            text: choice.caption
            font.pixelSize: Theme.smallSize
            color: Theme.softInk
        }
        ComboBox {
            id: combo
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch
            font.pixelSize: Theme.bodySize
            model: choice.list
            textRole: "title"
            currentIndex: choice.list ? choice.list.selectedIndex : -1
            displayText: currentIndex < 0 ? choice.placeholderText : currentText
            Accessible.name: choice.caption + " " + displayText
            onActivated: index => choice.list.pick(index)
            // Entries a finger can hit.
            delegate: ItemDelegate {
                required property int index
                required property string title
                width: combo.width
                implicitHeight: Theme.touch
                text: title
                font.pixelSize: Theme.bodySize
                highlighted: combo.highlightedIndex === index
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            text: qsTranslate("Term", "擇日")
            font.pixelSize: Theme.headingSize
            font.bold: true
            color: Theme.ink
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: choices.implicitHeight + 2 * Theme.gap
            radius: Theme.radius
            color: Theme.card
            border.color: Theme.line

            ColumnLayout {
                id: choices
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.gap

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap
                    Choice {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        objectName: "yearChoice"
                        caption: qsTranslate("Term", "年份")
                        placeholderText: qsTranslate("Term", "選擇年份")
                        list: page.controller ? page.controller.yeardropdown : null
                    }
                    Choice {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        objectName: "monthChoice"
                        caption: qsTranslate("Term", "月份")
                        list: page.controller ? page.controller.monthdropdown : null
                    }
                }
                Choice {
                    Layout.fillWidth: true
                    objectName: "eventChoice"
                    caption: qsTranslate("Term", "事項")
                    list: page.controller ? page.controller.suitableeventdropdown : null
                }

                // What the button will look for, with the switch between 宜
                // and 忌 beside the button.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap
                    // 宜 a filled seal, 忌 an outlined one, as on the day page.
                    Rectangle {
                        readonly property bool suitable: page.controller ? page.controller.issuitable : true
                        // As wide as its word: one character, or a word of
                        // another language.
                        Layout.preferredWidth: Math.max(40, sealWord.implicitWidth + 20)
                        Layout.preferredHeight: Math.max(40, sealWord.implicitHeight + 12)
                        radius: suitable ? height / 2 : 8
                        color: suitable ? Theme.jade : "transparent"
                        border.color: suitable ? Theme.jade : Theme.cinnabar
                        border.width: 2
                        Text {
                            id: sealWord
                            objectName: "issuitableword"
                            anchors.centerIn: parent
                            text: page.controller ? page.controller.issuitableword : ""
                            font.family: Theme.serifFamily
                            font.pixelSize: text.length > 1 ? Theme.smallSize : Theme.size(22)
                            font.bold: true
                            color: parent.suitable ? "white" : Theme.cinnabar
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: page.controller ? page.controller.modeText : ""
                        // Centred beside the seal in whatever height the row
                        // gives it, as a wrapped text's first height may stay.
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: Theme.bodySize
                        color: Theme.ink
                        wrapMode: Text.Wrap
                    }
                }
                // The people whose clashing days the search leaves out.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        text: qsTranslate("Term", "避開與親友相沖的日子")
                        font.pixelSize: Theme.smallSize
                        color: Theme.softInk
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 6
                        Repeater {
                            model: page.controller ? page.controller.clashPeople : []
                            delegate: CheckBox {
                                required property int index
                                required property string modelData
                                objectName: "clashPerson"
                                height: Theme.touch
                                text: modelData
                                Accessible.name: qsTranslate("Term", "避開沖 %1").arg(modelData)
                                font.pixelSize: Theme.smallSize
                                checked: page.controller.clashChosen[index] === true
                                onToggled: page.controller.chooseClashPerson(index, checked)
                            }
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: page.controller ? page.controller.clashPeople.length === 0 : false
                        text: qsTranslate("Term", "在日頁按「親友」加入親友，就能避開與他們相沖的日子。")
                        font.pixelSize: Theme.smallSize
                        color: Theme.softInk
                        wrapMode: Text.Wrap
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap
                    Switch {
                        objectName: "unsuitableSwitch"
                        Layout.preferredHeight: Theme.touch
                        text: qsTranslate("Term", "不宜的日子")
                        Accessible.name: text
                        font.pixelSize: Theme.smallSize
                        checked: page.controller ? !page.controller.issuitable : false
                        onToggled: checked ? page.controller.IsOn() : page.controller.IsOff()
                    }
                    Button {
                        objectName: "searchButton"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.touch
                        text: qsTranslate("Term", "搜尋")
                        Accessible.name: text
                        font.pixelSize: Theme.bodySize
                        font.bold: true
                        highlighted: true
                        enabled: page.controller ? page.controller.canSearch : false
                        onClicked: page.controller.Clicksearchbutton()
                    }
                }
            }
        }

        // What the rows answer and how many they are, with their order.
        ColumnLayout {
            Layout.fillWidth: true
            visible: list.count > 0
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap / 2
                Label {
                    Layout.fillWidth: true
                    objectName: "searchQuestion"
                    text: page.controller ? page.controller.questionText : ""
                    font.pixelSize: Theme.smallSize
                    color: Theme.softInk
                    wrapMode: Text.Wrap
                }
                CalendarExportButton {
                    objectName: "exportSearch"
                    onClicked: page.controller.exportCalendar()
                }
            }
            Label {
                Layout.fillWidth: true
                objectName: "exportNotice"
                visible: text.length > 0
                text: page.controller ? page.controller.calendarshare.notice : ""
                font.pixelSize: Theme.smallSize
                color: Theme.cinnabar
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap / 2
                Label {
                    Layout.fillWidth: true
                    objectName: "searchFound"
                    text: page.controller ? page.controller.foundText : ""
                    font.pixelSize: Theme.bodySize
                    font.bold: true
                    color: Theme.ink
                }
                ButtonGroup {
                    buttons: [byDate, byScore]
                }
                Button {
                    id: byDate
                    Layout.preferredHeight: Theme.touch
                    text: qsTranslate("Term", "按日期")
                    Accessible.name: text
                    font.pixelSize: Theme.smallSize
                    checkable: true
                    flat: !checked
                    checked: page.controller ? !page.controller.sortbyscore : true
                    onClicked: page.controller.sortbyscore = false
                }
                Button {
                    id: byScore
                    objectName: "sortByScore"
                    Layout.preferredHeight: Theme.touch
                    text: qsTranslate("Term", "按分數")
                    Accessible.name: text
                    font.pixelSize: Theme.smallSize
                    checkable: true
                    flat: !checked
                    checked: page.controller ? page.controller.sortbyscore : false
                    onClicked: page.controller.sortbyscore = true
                }
            }
        }

        PlaceholderRow {
            Layout.fillWidth: true
            objectName: "searchPlaceholder"
            visible: text.length > 0
            text: page.controller ? page.controller.placeholder : ""
        }

        ListView {
            id: list
            objectName: "searchList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: count > 0
            clip: true
            spacing: Theme.gap / 2
            model: page.controller ? page.controller.searchlist : null
            ScrollIndicator.vertical: ScrollIndicator {}
            delegate: DayRow {
                id: row
                required property date day
                width: ListView.view.width
                ListButtonControl {
                    id: control
                    thisdatetime: row.day
                    rows: page.controller ? page.controller.searchlist : null
                }
                onClicked: control.onbuttonclick()
            }
        }
        Item {
            Layout.fillHeight: true
            visible: !list.visible
        }
    }
}
