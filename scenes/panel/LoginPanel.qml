import QtQuick
import Quillo.Panel
import Quillo.Shared
import "../shared"

// The sign-in screen.
LoginPanel {
    id: panel
    objectName: "LoginPanel"
    panelDepth: 0
    showBotHUD: false
    usernameInput: account
    passwordInput: password
    signinButton: loginButton
    errorMsg: errorLine
    property Panel signUpPanel
    property Panel resetPanel
    property LanguageReminder reminder
    readonly property Item notice: noticeLine
    languageReminder: reminder

    Rectangle { anchors.fill: parent; color: Theme.background }

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + Theme.margin * 2
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: form
            x: Theme.margin
            y: Math.max(Theme.margin, (panel.height - implicitHeight) / 3)
            width: panel.width - Theme.margin * 2
            spacing: Theme.gap

            Rectangle {
                width: 220
                height: 220
                radius: 56
                color: Theme.primary
                anchors.horizontalCenter: parent.horizontalCenter
                Icon { anchors.centerIn: parent; name: "play"; color: Theme.primaryText; width: 120; height: 120 }
            }
            Text {
                width: parent.width
                text: Texts.get("title", Texts.language)
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSize
                font.bold: true
            }
            Item { width: 1; height: Theme.gap }
            Field {
                id: account
                objectName: "InputField_Account"
                width: parent.width
                iconName: "mail"
                placeholderText: Texts.get("usernamePlaceholder", Texts.language)
                onSubmitted: password.forceInputFocus()
            }
            Field {
                id: password
                objectName: "InputField_Password"
                width: parent.width
                iconName: "lock"
                password: true
                placeholderText: Texts.get("passwordPlaceholder", Texts.language)
                onSubmitted: panel.SignIn()
            }
            MessageLine { id: noticeLine; objectName: "Text_HomeCallBack"; width: parent.width; good: true }
            MessageLine { id: errorLine; objectName: "ErrorMsg"; width: parent.width }
            TextButton {
                id: loginButton
                objectName: "Button_Login"
                width: parent.width
                text: Texts.get("signinButtonText", Texts.language)
                busy: panel.busy
                onClicked: panel.SignIn()
            }
            Row {
                width: parent.width
                spacing: Theme.gap
                TextButton {
                    objectName: "Button_CreateNewAccount"
                    width: (parent.width - Theme.gap) / 2
                    flat: true
                    text: Texts.get("signupButtonText", Texts.language)
                    onClicked: panel.Open(panel.signUpPanel)
                }
                TextButton {
                    objectName: "Button_ForgotPassword"
                    width: (parent.width - Theme.gap) / 2
                    flat: true
                    text: qsTr("Forgot password?")
                    onClicked: panel.Open(panel.resetPanel)
                }
            }
            Text {
                width: parent.width
                text: Texts.get("tipText", Texts.language)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.mutedText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.smallSize
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                TextButton { objectName: "Button_Privacy"; flat: true; text: qsTr("Privacy"); onClicked: panel.OpenPrivacy() }
                TextButton { objectName: "Button_Terms"; flat: true; text: qsTr("Terms"); onClicked: panel.OpenTerms() }
            }
        }
    }
}
