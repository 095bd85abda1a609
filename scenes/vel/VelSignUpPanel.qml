import QtQuick
import Quillo.Vel
import Quillo.Shared
import "../shared"

// The registration screen: address, password twice and country.
VelSignUpPanel {
    id: panel
    objectName: "SignUpPanel"
    panelDepth: 1
    showBotHUD: false
    showTopHUD: false
    usernameInput: account
    passwordInput: password
    retypePasswordInput: retype
    countryDropDown: countries
    errorMsg: errorLine
    property VelPanel loginPanel

    Rectangle { anchors.fill: parent; color: VelTheme.background }

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + VelTheme.margin * 2
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: form
            x: VelTheme.margin
            y: VelTheme.margin
            width: panel.width - VelTheme.margin * 2
            spacing: VelTheme.gap
            TextButton { objectName: "Button_Back"; flat: true; iconName: "back"; text: qsTr("Back"); onClicked: panel.Open(panel.loginPanel) }
            VelLabel { text: Texts.get("signupButtonText", Texts.language); font.pixelSize: VelTheme.titleSize; font.bold: true }
            Field { id: account; objectName: "InputField_Account"; width: parent.width; iconName: "mail"; placeholderText: Texts.get("usernamePlaceholder", Texts.language); onSubmitted: password.forceInputFocus() }
            Field { id: password; objectName: "InputField_Password"; width: parent.width; iconName: "lock"; password: true; placeholderText: Texts.get("passwordPlaceholder", Texts.language); onSubmitted: retype.forceInputFocus() }
            Field { id: retype; objectName: "InputField_RetypePassword"; width: parent.width; iconName: "lock"; password: true; placeholderText: qsTr("Password again"); onSubmitted: panel.SignUp() }
            VelLabel { id: errorLine; objectName: "ErrorMsg"; width: parent.width; wrapMode: Text.Wrap; color: VelTheme.danger; font.pixelSize: VelTheme.smallSize }
            CountryBox { id: countries; objectName: "Dropdown"; width: parent.width; model: panel.countryOptions }
            TextButton { objectName: "Button_SignUp"; width: parent.width; text: Texts.get("signupButtonText", Texts.language); busy: panel.busy; onClicked: panel.SignUp() }
        }
    }
}
