import QtQuick
import Quillo.Panel
import "../shared"

// One entry of the bottom bar: an icon over a label, coloured when its panel is shown.
BtnAndPanel {
    id: entry
    property string iconName: ""
    property HUD_Bottom bar
    readonly property color ink: selected ? Theme.barSelected : Theme.barIdle

    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.selected: selected

    Rectangle {
        anchors.fill: parent
        activeFocusOnTab: true
        color: tap.pressed ? Theme.surfaceSunken : "transparent"
        border.width: activeFocus ? 5 : 0
        border.color: Theme.accent
        Keys.onReturnPressed: entry.bar.SelectBtn(entry)
        Keys.onSpacePressed: entry.bar.SelectBtn(entry)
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
            // A long label shrinks a little before it elides.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.smallSize * 0.75
            elide: Text.ElideRight
        }
    }
    MouseArea { id: tap; anchors.fill: parent; onClicked: entry.bar.SelectBtn(entry) }
}
