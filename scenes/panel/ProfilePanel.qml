import QtQuick
import Quillo.Panel
import Quillo.Shared
import "../shared"

// The profile screen: who is signed in, the balance, the nickname, and the account's pages.
ProfilePanel {
    id: panel
    objectName: "ProfilePanel"
    panelDepth: 0
    showBotHUD: true
    nicknameInput: nickname
    property AddCreditPanel addCreditPanel
    property LanguageOptionPopup languagePopup

    Rectangle { anchors.fill: parent; color: Theme.background }

    TopBar { id: bar; width: parent.width; title: qsTr("Profile") }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.implicitHeight + Theme.margin * 2
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: Theme.margin
            y: Theme.margin
            width: panel.width - Theme.margin * 2
            spacing: Theme.gap

            Item {
                width: parent.width
                height: 280
                Rectangle {
                    id: avatarFrame
                    width: 240
                    height: 240
                    radius: 120
                    color: Theme.surfaceSunken
                    clip: true
                    anchors.verticalCenter: parent.verticalCenter
                    Icon {
                        objectName: "Profile_DefaultAvatarImg"
                        anchors.centerIn: parent
                        width: 140
                        height: 140
                        name: "user"
                        color: Theme.mutedText
                        visible: !avatar.loaded
                    }
                    CoverImage {
                        id: avatar
                        objectName: "Profile_AvatarImg"
                        anchors.fill: parent
                        radius: 120
                        source: panel.avatarUrl
                        visible: loaded
                    }
                }
                Column {
                    anchors.left: avatarFrame.right
                    anchors.leftMargin: Theme.gap
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.unit
                    Text {
                        width: parent.width
                        objectName: "Text_Nickname"
                        text: panel.nickname !== "" ? panel.nickname : qsTr("Reader")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.headingSize
                        font.bold: true
                    }
                    Row {
                        spacing: Theme.unit
                        width: parent.width
                        Text {
                            objectName: "Text_UUID"
                            width: parent.width - copy.width - Theme.unit
                            anchors.verticalCenter: parent.verticalCenter
                            text: panel.uuid
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            color: Theme.mutedText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.smallSize
                        }
                        IconButton {
                            id: copy
                            objectName: "Button_CopyUUID"
                            iconName: "copy"
                            accessibleName: qsTr("Copy user ID")
                            onClicked: panel.CopyUUIDToClipboard()
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: Theme.controlHeight * 1.5
                radius: Theme.radius
                color: Theme.surface
                Icon { id: coinIcon; name: "coin"; color: Theme.accent; anchors.left: parent.left; anchors.leftMargin: Theme.gap; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "Text_Wallet"
                    anchors.left: coinIcon.right
                    anchors.leftMargin: Theme.gap
                    anchors.right: topUp.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.wallet
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.headingSize
                    font.bold: true
                    Accessible.name: qsTr("Balance %1").arg(text)
                }
                TextButton {
                    id: topUp
                    objectName: "Button_AddCredit"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap / 2
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Add credit")
                    enabled: panel.addCreditPanel !== null
                    onClicked: panel.addCreditPanel.OpenPanel()
                }
            }

            Field {
                id: nickname
                objectName: "Input_Nickname"
                width: parent.width
                caption: qsTr("Nickname")
                iconName: "edit"
                onSubmitted: panel.SetUser()
            }
            TextButton {
                objectName: "Button_SaveProfile"
                width: parent.width
                text: qsTr("Save")
                busy: panel.saving
                onClicked: panel.SetUser()
            }

            Column {
                width: parent.width
                ListRow { objectName: "Button_ResetPassword"; width: parent.width; iconName: "lock"; title: qsTr("Change password"); onClicked: panel.OpenResetPassword() }
                ListRow { objectName: "Button_DepositHistory"; width: parent.width; iconName: "history"; title: qsTr("Deposit history"); onClicked: panel.OpenDepositHistory() }
                ListRow { objectName: "Button_Language"; width: parent.width; iconName: "globe"; title: qsTr("Language"); onClicked: if (panel.languagePopup) panel.languagePopup.Show() }
            }
        }
    }

    InfoPopup {
        objectName: "InfoPopup"
        visible: panel.infoShown
        message: panel.infoMessage
        onClosed: panel.HideBlockBase()
    }
}
