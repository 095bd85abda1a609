pragma ComponentBehavior: Bound
import QtQuick
import Quillo.Vel
import "../shared"

// The owned-games screen, with the delete confirmation over every screen and the message
// box of a download that failed.
VelGamePanel {
    id: panel
    objectName: "GamePanel"
    panelDepth: 1
    showBotHUD: true
    showTopHUD: true
    readonly property var confirming: {
        for (const card of panel.cards) if (card.confirmDeleteShown) return card
        return null
    }

    Rectangle { anchors.fill: parent; color: VelTheme.background }

    VelSpaceDisplay {
        id: space
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: VelTheme.gap
    }
    ListView {
        id: list
        objectName: "GameList"
        anchors.top: space.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: VelTheme.gap
        spacing: VelTheme.gap
        clip: true
        model: panel.cards
        delegate: ShopCard {
            required property var modelData
            width: list.width
            box: modelData
        }
    }
    VelLabel {
        anchors.centerIn: list
        width: list.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        objectName: "Games_Empty"
        visible: list.count === 0
        text: panel.failure !== "" ? panel.failure : qsTr("No games yet: the games you buy are listed here.")
        muted: true
    }

    Item {
        objectName: "ConfirmDeletePanel"
        anchors.fill: parent
        visible: panel.confirming !== null
        Rectangle { objectName: "BackgroundPanel"; anchors.fill: parent; color: VelTheme.scrim; MouseArea { anchors.fill: parent } }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - VelTheme.margin * 2
            height: confirmColumn.implicitHeight + VelTheme.gap * 2
            radius: VelTheme.radius
            color: VelTheme.surface
            Column {
                id: confirmColumn
                x: VelTheme.gap
                y: VelTheme.gap
                width: parent.width - VelTheme.gap * 2
                spacing: VelTheme.gap
                VelLabel { width: parent.width; wrapMode: Text.Wrap; text: qsTr("Delete the downloaded game from this device?") }
                Row {
                    spacing: VelTheme.gap
                    anchors.right: parent.right
                    TextButton { objectName: "NoButton"; flat: true; text: qsTr("Keep"); onClicked: panel.confirming.ConfirmDelete(false) }
                    TextButton { objectName: "YesButton"; danger: true; text: qsTr("Delete"); onClicked: panel.confirming.ConfirmDelete(true) }
                }
            }
        }
    }

    InfoPopup {
        objectName: "Games_InfoPopup"
        visible: panel.infoShown
        message: panel.infoMessage
        onClosed: panel.HideInfoPopUp()
    }
}
