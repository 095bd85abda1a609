pragma ComponentBehavior: Bound
import QtQuick
import Quillo.Panel
import Quillo.Shared
import "../shared"

// The registration screen.
SignUpPanel {
    id: panel
    objectName: "SignUpPanel"
    panelDepth: 1
    usernameInput: account
    passwordInput: password
    retypePasswordInput: retype
    countryDropDown: countries
    errorMsg: errorLine
    property Panel loginPanel
    Keys.onEscapePressed: panel.Open(panel.loginPanel)

    Rectangle { anchors.fill: parent; color: Theme.background }

    TopBar {
        id: bar
        width: parent.width
        title: Texts.get("signupButtonText", Texts.language)
        canGoBack: true
        onBack: panel.Open(panel.loginPanel)
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: form.implicitHeight + Theme.margin * 2
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: form
            x: Theme.margin
            y: Theme.margin
            width: panel.width - Theme.margin * 2
            spacing: Theme.gap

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
                onSubmitted: retype.forceInputFocus()
            }
            Field {
                id: retype
                objectName: "InputField_RetypePassword"
                width: parent.width
                iconName: "lock"
                password: true
                placeholderText: qsTr("Type the password again")
                onSubmitted: panel.SignUp()
            }
            CountryBox { id: countries; objectName: "Dropdown"; width: parent.width; model: panel.countryOptions }
            MessageLine { id: errorLine; objectName: "ErrorMsg"; width: parent.width }
            TextButton {
                objectName: "Button_SignUp"
                width: parent.width
                text: Texts.get("signupButtonText", Texts.language)
                busy: panel.busy
                onClicked: panel.SignUp()
            }
            TextButton {
                objectName: "Button_BackToLogin"
                width: parent.width
                flat: true
                text: Texts.get("signinButtonText", Texts.language)
                onClicked: panel.Open(panel.loginPanel)
            }
        }
    }
}
