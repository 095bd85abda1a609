import QtQuick
import Quillo.Vel
import "../shared"

// One entry of the bottom bar: its on or off picture over its label.
VelBtnAndPanel {
    id: entry
    property string iconName: ""
    property VelHUD_Bottom bar

    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.selected: selected

    Rectangle {
        anchors.fill: parent
        activeFocusOnTab: true
        color: tap.pressed ? VelTheme.surfaceRaised : "transparent"
        border.width: activeFocus ? 5 : 0
        border.color: VelTheme.accent
        Keys.onReturnPressed: entry.bar.SelectBtn(entry)
        Keys.onSpacePressed: entry.bar.SelectBtn(entry)
    }
    Column {
        anchors.centerIn: parent
        spacing: VelTheme.unit / 2
        Rectangle {
            objectName: "OnImg"
            visible: entry.selected
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100; height: 72; radius: 36
            color: VelTheme.accent
            Icon { anchors.centerIn: parent; name: entry.iconName; color: VelTheme.accentText }
        }
        Item {
            objectName: "OffImg"
            visible: !entry.selected
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100; height: 72
            Icon { anchors.centerIn: parent; name: entry.iconName; color: VelTheme.mutedText }
        }
        VelLabel {
            text: entry.label
            color: entry.labelColor
            font.pixelSize: VelTheme.smallSize
            font.bold: entry.selected
            width: entry.width - VelTheme.unit * 2
            horizontalAlignment: Text.AlignHCenter
        }
    }
    MouseArea { id: tap; anchors.fill: parent; onClicked: entry.bar.SelectBtn(entry) }
}
