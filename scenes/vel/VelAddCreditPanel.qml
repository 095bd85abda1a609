import QtQuick
import Quillo.Vel
import "../shared"

// Adding credit to the balance.
VelAddCreditPanel {
    id: panel
    objectName: "AddCreditPanel"
    panelDepth: 2
    showBotHUD: false
    showTopHUD: true
    property VelPanel backPanel

    Rectangle { anchors.fill: parent; color: VelTheme.background }
    Column {
        x: VelTheme.margin
        y: VelTheme.margin
        width: parent.width - VelTheme.margin * 2
        spacing: VelTheme.gap
        VelLabel { text: qsTr("Add credit"); font.pixelSize: VelTheme.titleSize; font.bold: true }
        TextButton { objectName: "Button_Back"; flat: true; iconName: "back"; text: qsTr("Back"); onClicked: panel.Open(panel.backPanel) }
    }
}
