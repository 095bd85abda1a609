import QtQuick
import Quillo.Vel
import Quillo.Shared
import "../shared"

// The sign-in screen.
VelLoginPanel {
    id: panel
    objectName: "LoginPanel"
    panelDepth: 0
    showBotHUD: false
    showTopHUD: false
    usernameInput: account
    passwordInput: password
    signinButton: loginButton
    errorMsg: errorLine
    property VelPanel signUpPanel
    property VelPanel resetPanel
    property LanguageReminder reminder
    property LanguageOptionPopup languagePopup
    languageReminder: reminder

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: VelTheme.surface }
            GradientStop { position: 1; color: VelTheme.background }
        }
    }

    IconButton {
        objectName: "Button_Language"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: VelTheme.gap
        z: 1
        iconName: "globe"
        accessibleName: qsTr("Language")
        onClicked: panel.languagePopup.Show()
    }

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + VelTheme.margin * 2
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: form
            x: VelTheme.margin
            y: Math.max(VelTheme.margin, (panel.height - implicitHeight) / 3)
            width: panel.width - VelTheme.margin * 2
            spacing: VelTheme.gap

            Rectangle {
                width: 240
                height: 240
                radius: 120
                color: VelTheme.accent
                anchors.horizontalCenter: parent.horizontalCenter
                Icon { anchors.centerIn: parent; name: "play"; color: VelTheme.accentText; width: 120; height: 120 }
            }
            VelLabel {
                width: parent.width
                text: Texts.get("title", Texts.language)
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: VelTheme.titleSize
                font.bold: true
            }
            Item { width: 1; height: VelTheme.gap }
            Field {
                id: account
                objectName: "InputField_Account"
                width: parent.width
                iconName: "mail"
                placeholderText: Texts.get("usernamePlaceholder", Texts.language)
                input.focus: true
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
            VelLabel {
                id: errorLine
                objectName: "ErrorMsg"
                width: parent.width
                wrapMode: Text.Wrap
                color: VelTheme.danger
                font.pixelSize: VelTheme.smallSize
            }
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
                spacing: VelTheme.gap
                TextButton {
                    objectName: "Button_CreateNewAccount"
                    width: (parent.width - VelTheme.gap) / 2
                    flat: true
                    text: Texts.get("signupButtonText", Texts.language)
                    onClicked: panel.Open(panel.signUpPanel)
                }
                TextButton {
                    objectName: "Button_ForgotPassword"
                    width: (parent.width - VelTheme.gap) / 2
                    flat: true
                    text: qsTr("Forgot password?")
                    onClicked: panel.Open(panel.resetPanel)
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: VelTheme.gap
                TextButton { objectName: "Button_Privacy"; flat: true; text: qsTr("Privacy"); onClicked: panel.OpenPrivacy() }
                TextButton { objectName: "Button_Terms"; flat: true; text: qsTr("Terms"); onClicked: panel.OpenTerms() }
            }
        }
    }
}
