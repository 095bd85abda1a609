pragma ComponentBehavior: Bound
import QtQuick
import Quillo.Vel
import "../shared"

// The home screen: every store as a card, in catalogue order.
VelHomePanel {
    id: panel
    objectName: "HomePanel"
    panelDepth: 1
    showBotHUD: true
    showTopHUD: true

    Rectangle { anchors.fill: parent; color: VelTheme.background }

    ListView {
        id: list
        objectName: "HomeList"
        anchors.fill: parent
        anchors.margins: VelTheme.gap
        spacing: VelTheme.gap
        clip: true
        model: panel.cards
        reuseItems: true
        delegate: HomeCard {
            required property var modelData
            width: list.width
            box: modelData
        }
    }
    Spinner { anchors.centerIn: parent; running: panel.loading && list.count === 0; color: VelTheme.accent }
    VelLabel {
        objectName: "Home_Empty"
        anchors.centerIn: parent
        width: parent.width - VelTheme.gap * 4
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: !panel.loading && list.count === 0
        text: panel.failure !== "" ? panel.failure : qsTr("No games yet")
        muted: true
    }
    InfoPopup {
        objectName: "Home_InfoPopup"
        visible: panel.infoShown
        message: panel.infoMessage
        onClosed: panel.HideInfoPopUp()
    }
}
