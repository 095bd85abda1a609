pragma ComponentBehavior: Bound
import QtQuick
import Quillo.Panel
import "../shared"

// The home screen: the user's balance and avatar, a menu, and the sections of the page.
HomePanel {
    id: panel
    objectName: "HomePanel"
    panelDepth: 0
    showBotHUD: true

    Rectangle { anchors.fill: parent; color: Theme.background }

    Rectangle {
        id: header
        width: parent.width
        height: Theme.topBarHeight
        color: Theme.surface
        z: 2
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.line }
        Rectangle {
            id: avatarFrame
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 112
            height: 112
            radius: 56
            color: Theme.surfaceSunken
            clip: true
            Icon { anchors.centerIn: parent; name: "user"; color: Theme.mutedText; visible: !avatar.loaded }
            CoverImage { id: avatar; objectName: "Home_Avatar"; anchors.fill: parent; radius: 56; source: panel.avatarUrl; visible: loaded }
        }
        Icon { id: coin; anchors.left: avatarFrame.right; anchors.leftMargin: Theme.gap; anchors.verticalCenter: parent.verticalCenter; name: "coin"; color: Theme.accent }
        Text {
            objectName: "Text_UserBalance"
            anchors.left: coin.right
            anchors.leftMargin: Theme.unit
            anchors.right: menuButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: panel.userBalance
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.headingSize
            font.bold: true
            Accessible.name: qsTr("Balance %1").arg(text)
        }
        IconButton {
            id: menuButton
            objectName: "Button_HomeMenu"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            iconName: "globe"
            accessibleName: qsTr("Menu")
            onClicked: panel.ShowSwitch()
        }
    }

    Flickable {
        id: page
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: stack.implicitHeight + Theme.margin * 2
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: stack
            y: Theme.margin / 2
            width: page.width
            spacing: 30
            Repeater {
                model: panel.sections
                delegate: Loader {
                    required property var modelData
                    width: stack.width
                    source: modelData.kind === "log" ? "LogSection.qml"
                          : (modelData.kind === "banner" || modelData.kind === "carousel") ? "BannerSection.qml"
                          : "ShowcaseSection.qml"
                    onLoaded: item.model = modelData
                }
            }
            EmptyLine {
                visible: panel.sections.length === 0
                width: stack.width
                text: qsTr("The store's front page is on its way.")
            }
        }
    }


    // The menu under the menu button.
    MouseArea { anchors.fill: parent; visible: panel.tooltipShown; z: 3; onClicked: panel.HideTooltip() }
    Rectangle {
        objectName: "Home_Tooltip"
        visible: panel.tooltipShown
        z: 4
        anchors.top: header.bottom
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        width: 520
        height: menu.implicitHeight
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.line
        border.width: 2
        Keys.onEscapePressed: panel.HideTooltip()
        Column {
            id: menu
            width: parent.width
            ListRow { objectName: "Button_HomeLanguage"; width: parent.width; iconName: "globe"; title: qsTr("Language"); onClicked: panel.ShowLanguageOptionPopup() }
            ListRow { objectName: "Button_HomeLogout"; width: parent.width; iconName: "lock"; title: qsTr("Log out"); onClicked: panel.Logout() }
        }
    }
}
