import QtQuick
import Quillo.Vel
import "../shared"

// The signed-in user's details.
VelProfilePanel {
    id: panel
    objectName: "ProfilePanel"
    panelDepth: 1
    showBotHUD: true
    showTopHUD: true
    property VelAddCreditPanel addCreditPanel

    Rectangle { anchors.fill: parent; color: VelTheme.background }
    Column {
        x: VelTheme.margin
        y: VelTheme.margin
        width: parent.width - VelTheme.margin * 2
        spacing: VelTheme.gap
        VelAvatar { width: 260; height: 260; anchors.horizontalCenter: parent.horizontalCenter }
        VelLabel { objectName: "Input_Nickname"; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: panel.nickname; font.pixelSize: VelTheme.headingSize; font.bold: true }
        VelLabel { objectName: "Text_UUID"; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: panel.uuid; muted: true; font.pixelSize: VelTheme.smallSize }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: VelTheme.unit
            Icon { name: "coin"; color: VelTheme.accent; anchors.verticalCenter: parent.verticalCenter }
            VelLabel { objectName: "Text_Wallet"; text: panel.wallet; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
        }
        TextButton { objectName: "Button_CopyUUID"; width: parent.width; flat: true; iconName: "copy"; text: qsTr("Copy my id"); onClicked: panel.CopyUUIDToClipboard() }
        VelSpaceDisplay { width: parent.width }
        TextButton { objectName: "Button_AddCredit"; width: parent.width; iconName: "card"; text: qsTr("Add credit"); onClicked: panel.addCreditPanel.OpenFrom(panel) }
        TextButton { objectName: "Button_DepositHistory"; width: parent.width; flat: true; iconName: "history"; text: qsTr("Deposit history"); onClicked: panel.OpenDepositHistory() }
    }

    InfoPopup {
        objectName: "InfoPopup"
        visible: panel.infoShown
        message: panel.infoMessage
        onClosed: panel.HideBlockBase()
    }
}
