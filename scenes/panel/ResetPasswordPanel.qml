import QtQuick
import Quillo.Panel
import Quillo.Shared
import "../shared"

// The password-reset screen.
ResetPasswordPanel {
    id: panel
    objectName: "ResetPasswordPanel"
    panelDepth: 1
    emailInput: email
    callbackMsg: callback
    property Panel loginPanel
    Keys.onEscapePressed: panel.Open(panel.loginPanel)

    Rectangle { anchors.fill: parent; color: Theme.background }

    TopBar {
        id: bar
        width: parent.width
        title: qsTr("Reset password")
        canGoBack: true
        onBack: panel.Open(panel.loginPanel)
    }

    Column {
        x: Theme.margin
        anchors.top: bar.bottom
        anchors.topMargin: Theme.margin
        width: parent.width - Theme.margin * 2
        spacing: Theme.gap

        Text {
            width: parent.width
            text: qsTr("Type the address of your account. We will mail you a link to choose a new password.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.mutedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
        }
        Field {
            id: email
            objectName: "InputField_Email"
            width: parent.width
            iconName: "mail"
            placeholderText: Texts.get("usernamePlaceholder", Texts.language)
            onSubmitted: panel.SendResetPassword()
        }
        MessageLine { id: callback; objectName: "Text_CallbackInfo"; width: parent.width }
        TextButton {
            objectName: "Button_ResetPassword"
            width: parent.width
            text: Texts.get("sendResetPasswodText", Texts.language)
            busy: panel.busy
            onClicked: panel.SendResetPassword()
        }
    }
}
