import QtQuick
import Quillo.Vel
import Quillo.Shared
import "../shared"

// The top bar: the user's balance, the language pop-up and the logout.
VelHUD_Top {
    id: bar
    objectName: "VelHUD_Top"
    height: VelTheme.topBarHeight
    property LanguageOptionPopup languagePopup

    Rectangle { anchors.fill: parent; color: VelTheme.surface }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: VelTheme.line }
    VelLabel {
        anchors.left: parent.left
        anchors.leftMargin: VelTheme.margin
        anchors.verticalCenter: parent.verticalCenter
        text: "Quillo"
        font.pixelSize: VelTheme.headingSize
        font.bold: true
        color: VelTheme.accent
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: VelTheme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: VelTheme.gap
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            height: 96
            width: balanceRow.implicitWidth + VelTheme.gap
            radius: height / 2
            color: VelTheme.surfaceRaised
            Row {
                id: balanceRow
                anchors.centerIn: parent
                spacing: VelTheme.unit
                Icon { name: "coin"; color: VelTheme.accent; anchors.verticalCenter: parent.verticalCenter }
                VelLabel { objectName: "UserBalance"; text: bar.userBalance; anchors.verticalCenter: parent.verticalCenter; font.bold: true }
            }
        }
        IconButton {
            objectName: "Button_Language"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "globe"
            accessibleName: qsTr("Language")
            onClicked: bar.languagePopup.Show()
        }
        TextButton {
            objectName: "Button_Logout"
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            text: qsTr("Log out")
            onClicked: bar.Logout()
        }
    }
}
