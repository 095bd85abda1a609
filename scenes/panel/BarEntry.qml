import QtQuick
import Quillo.Panel
import "../shared"

// One entry of the bottom bar: an icon over a label, coloured when its panel is shown.
BtnAndPanel {
    id: entry
    property string iconName: ""
    property HUD_Bottom bar
    readonly property color ink: selected ? Theme.barSelected : Theme.barIdle

    activeFocusOnTab: true
    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.selected: selected
    Keys.onReturnPressed: bar.SelectBtn(entry)
    Keys.onSpacePressed: bar.SelectBtn(entry)

    Rectangle {
        anchors.fill: parent
        color: tap.pressed ? Theme.surfaceSunken : "transparent"
        border.width: entry.activeFocus ? 5 : 0
        border.color: Theme.accent
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.unit / 2
        Icon { name: entry.iconName; color: entry.ink; anchors.horizontalCenter: parent.horizontalCenter }
        Text {
            text: entry.label
            textFormat: Text.PlainText
            color: entry.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
            font.bold: entry.selected
            width: entry.width - Theme.unit * 2
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
    MouseArea { id: tap; anchors.fill: parent; onClicked: entry.bar.SelectBtn(entry) }
}
