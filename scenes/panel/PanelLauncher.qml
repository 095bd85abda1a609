import QtQuick
import Quillo.Panel
import "../shared"
import "." as Screens

// The panel family's launcher scene: the ten screens, the bottom bar and the switcher.
Item {
    id: scene
    width: 1170
    height: 2080

    Rectangle { anchors.fill: parent; color: Theme.background }

    Item {
        id: screens
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bar.visible ? bar.top : parent.bottom

        Screens.LoginPanel {
            id: login
            anchors.fill: parent
            signUpPanel: signUp
            resetPanel: reset
            reminder: languageReminder
        }
        Screens.ResetPasswordPanel { id: reset; anchors.fill: parent; visible: false; loginPanel: login; homeCallBack: login.notice }
        Screens.SignUpPanel { id: signUp; anchors.fill: parent; visible: false; loginPanel: login }
        Screens.HomePanel { id: home; anchors.fill: parent; visible: false; languageOptionPopup: languagePopup }
        Screens.StorePanel { id: store; anchors.fill: parent; visible: false }
        Screens.SearchPanel { id: search; anchors.fill: parent; visible: false }
        Screens.NewsPanel { id: news; anchors.fill: parent; visible: false }
        Screens.CartPanel { id: cart; anchors.fill: parent; visible: false }
        // The top-up screen opens over the profile, which stays beneath it: while it is open the
        // profile takes neither taps nor keys.
        Screens.ProfilePanel { id: profile; anchors.fill: parent; visible: false; enabled: !addCredit.visible; addCreditPanel: addCredit; languagePopup: languagePopup }
        Screens.AddCreditPanel { id: addCredit; anchors.fill: parent; visible: false }
    }

    HUD_Bottom {
        id: bar
        objectName: "HUD_Bottom"
        visible: false
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.barHeight

        Rectangle { anchors.fill: parent; color: Theme.surface }
        Rectangle { width: parent.width; height: 2; color: Theme.line }
        Row {
            anchors.fill: parent
            BarEntry { bar: bar; objectName: "Bar_Home"; targetPanel: home; label: qsTr("Home"); iconName: "home"; width: parent.width / 5; height: parent.height }
            BarEntry { bar: bar; objectName: "Bar_Search"; targetPanel: search; label: qsTr("Search"); iconName: "search"; width: parent.width / 5; height: parent.height }
            BarEntry { bar: bar; objectName: "Bar_News"; targetPanel: news; label: qsTr("News"); iconName: "news"; width: parent.width / 5; height: parent.height }
            BarEntry { bar: bar; objectName: "Bar_Cart"; targetPanel: cart; label: qsTr("Cart"); iconName: "cart"; width: parent.width / 5; height: parent.height }
            BarEntry { bar: bar; objectName: "Bar_Profile"; targetPanel: profile; label: qsTr("Profile"); iconName: "user"; width: parent.width / 5; height: parent.height }
        }
    }

    LanguageReminderBox { id: languageReminder; family: "panel" }
    LanguagePopup { id: languagePopup; objectName: "LanguagePopup"; family: "panel" }
    WebViewPage { id: webView; objectName: "WebView" }

    PanelManager {
        id: manager
        loginPanel: login
        resetPasswordPanel: reset
        signUpPanel: signUp
        homePanel: home
        storePanel: store
        searchPanel: search
        newsPanel: news
        cartPanel: cart
        profilePanel: profile
        addCreditPanel: addCredit
        botHUD: bar
    }
}
