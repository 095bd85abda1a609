import QtQuick
import Quillo.Vel
import "../shared"
import "." as Screens

// The Vel family's launcher scene: the screens, the top and bottom bars, the panel
// manager and the switcher of the three main screens.
Item {
    id: scene
    width: 1170
    height: 2080
    // The shared controls in the Vel look.
    Component.onCompleted: Theme.vel = true

    Rectangle { anchors.fill: parent; color: VelTheme.background }

    Screens.VelTopBar {
        id: topBar
        visible: false
        anchors.top: parent.top
        width: parent.width
        z: 1
        languagePopup: languagePopup
    }

    Item {
        id: screens
        anchors.top: topBar.visible ? topBar.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bar.visible ? bar.top : parent.bottom

        Screens.VelLoginPanel {
            id: login
            anchors.fill: parent
            signUpPanel: signUp
            resetPanel: reset
            reminder: languageReminder
            languagePopup: languagePopup
        }
        Screens.VelSignUpPanel { id: signUp; anchors.fill: parent; visible: false; loginPanel: login }
        Screens.VelResetPasswordPanel { id: reset; anchors.fill: parent; visible: false; loginPanel: login }
        Screens.VelHomePanel { id: home; anchors.fill: parent; visible: false }
        Screens.VelStorePanel { id: store; anchors.fill: parent; visible: false; addCreditPanel: addCredit }
        Screens.VelGamePanel { id: games; anchors.fill: parent; visible: false }
        Screens.VelProfilePanel { id: profile; anchors.fill: parent; visible: false; addCreditPanel: addCredit }
        Screens.VelAddCreditPanel { id: addCredit; anchors.fill: parent; visible: false; backPanel: profile }
    }

    VelHUD_Bottom {
        id: bar
        objectName: "VelHUD_Bottom"
        visible: false
        anchors.bottom: parent.bottom
        width: parent.width
        height: VelTheme.barHeight
        selectedColor: VelTheme.accent

        Rectangle { anchors.fill: parent; color: VelTheme.surface }
        Rectangle { width: parent.width; height: 2; color: VelTheme.line }
        Row {
            anchors.fill: parent
            Screens.VelBarEntry { bar: bar; objectName: "Bar_Home"; targetPanel: home; isActiveInit: true; label: qsTr("Store"); iconName: "home"; width: parent.width / 3; height: parent.height }
            Screens.VelBarEntry { bar: bar; objectName: "Bar_Games"; targetPanel: games; label: qsTr("My games"); iconName: "play"; width: parent.width / 3; height: parent.height }
            Screens.VelBarEntry { bar: bar; objectName: "Bar_Profile"; targetPanel: profile; label: qsTr("Profile"); iconName: "user"; width: parent.width / 3; height: parent.height }
        }
    }

    LanguageReminderBox { id: languageReminder; family: "vel" }
    LanguagePopup { id: languagePopup; objectName: "ToolTipLanguagePopUp"; family: "vel" }
    WebViewPage { id: webView; objectName: "WebView" }

    VelPanelManager {
        id: manager
        loginPanel: login
        signUpPanel: signUp
        resetPasswordPanel: reset
        homePanel: home
        storePanel: store
        gamePanel: games
        profilePanel: profile
        addCreditPanel: addCredit
        botHUD: bar
        topHUD: topBar
    }
    UIManager {
        id: switcher
        homePanel: home
        gamePanel: games
        storePanel: store
        topHUD: topBar
        botHUD: bar
    }
}
