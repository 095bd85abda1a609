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
    property VelPanel addCreditPanel

    Rectangle { anchors.fill: parent; color: VelTheme.background }
    Column {
        x: VelTheme.margin
        y: VelTheme.margin
        width: parent.width - VelTheme.margin * 2
        spacing: VelTheme.gap
        Rectangle {
            width: 260; height: 260; radius: 130
            color: VelTheme.surfaceRaised
            anchors.horizontalCenter: parent.horizontalCenter
            clip: true
            Icon { anchors.centerIn: parent; name: "user"; width: 140; height: 140; color: VelTheme.mutedText; visible: !avatar.loaded }
            CoverImage { id: avatar; objectName: "Profile_AvatarImg"; anchors.fill: parent; radius: 130; source: panel.avatarUrl; placeholderIcon: "user" }
        }
        VelLabel { objectName: "Input_Nickname"; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: panel.nickname; font.pixelSize: VelTheme.headingSize; font.bold: true }
        VelLabel { objectName: "Text_UUID"; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: panel.uuid; muted: true; font.pixelSize: VelTheme.smallSize }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: VelTheme.unit
            Icon { name: "coin"; color: VelTheme.accent; anchors.verticalCenter: parent.verticalCenter }
            VelLabel { objectName: "Text_Wallet"; text: panel.wallet; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
        }
        TextButton { objectName: "Button_CopyUUID"; width: parent.width; flat: true; iconName: "copy"; text: qsTr("Copy my id"); onClicked: panel.CopyUUIDToClipboard() }
        SpaceDisplayManager {
            id: space
            objectName: "SpaceDisplay"
            width: parent.width
            height: spaceColumn.implicitHeight
            Column {
                id: spaceColumn
                width: parent.width
                spacing: VelTheme.unit
                Rectangle {
                    width: parent.width
                    height: 28
                    radius: 14
                    color: VelTheme.surfaceRaised
                    Rectangle {
                        width: parent.width * space.fill
                        height: parent.height
                        radius: 14
                        color: space.full ? VelTheme.danger : VelTheme.accent
                    }
                }
                Row {
                    spacing: VelTheme.gap
                    VelLabel { objectName: "Text_TotalSpaceUsage"; text: space.totalSpaceUsageText; muted: true; font.pixelSize: VelTheme.smallSize }
                    VelLabel { objectName: "Text_SpaceSufficiency"; text: space.spaceSufficiencyText; color: space.sufficient ? VelTheme.owned : VelTheme.danger; font.pixelSize: VelTheme.smallSize }
                }
            }
        }
        TextButton { objectName: "Button_AddCredit"; width: parent.width; iconName: "card"; text: qsTr("Add credit"); onClicked: panel.Open(panel.addCreditPanel) }
    }
}
