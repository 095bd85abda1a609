import QtQuick
import Quillo.Vel
import Quillo.Shared
import "../shared"

// The password-reset screen: the address, the send button and the result.
VelResetPasswordPanel {
    id: panel
    objectName: "ResetPasswordPanel"
    panelDepth: 1
    showBotHUD: false
    showTopHUD: false
    emailInput: email
    callbackMsg: callbackLine
    homeCallBack: noticeLine
    property VelPanel loginPanel

    Rectangle { anchors.fill: parent; color: VelTheme.background }
    Column {
        x: VelTheme.margin
        y: VelTheme.margin
        width: parent.width - VelTheme.margin * 2
        spacing: VelTheme.gap
        TextButton { objectName: "Button_Back"; flat: true; iconName: "back"; text: qsTr("Back"); onClicked: panel.Open(panel.loginPanel) }
        VelLabel { text: qsTr("Reset password"); font.pixelSize: VelTheme.titleSize; font.bold: true }
        Field { id: email; objectName: "EmailInput"; width: parent.width; iconName: "mail"; placeholderText: Texts.get("usernamePlaceholder", Texts.language); onSubmitted: panel.SendResetPassword() }
        VelLabel { id: callbackLine; objectName: "CallbackMsg"; width: parent.width; wrapMode: Text.Wrap; color: VelTheme.danger; font.pixelSize: VelTheme.smallSize }
        VelLabel { id: noticeLine; objectName: "Text_HomeCallBack"; width: parent.width; wrapMode: Text.Wrap; color: VelTheme.owned; font.pixelSize: VelTheme.smallSize }
        TextButton { objectName: "Button_ResetPassword"; width: parent.width; text: qsTr("Send reset mail"); busy: panel.busy; onClicked: panel.SendResetPassword() }
    }
}
