pragma ComponentBehavior: Bound
import QtQuick
import Quillo.Panel
import "../shared"

// The cart (selected rows add up to a bill) and the collection (installed and installable
// games, the storage they take, install, uninstall and clean-up).
CartPanel {
    id: panel
    objectName: "CartPanel"
    panelDepth: 0
    showBotHUD: true
    keywordInput: keyword

    Rectangle { anchors.fill: parent; color: Theme.background }
    TopBar { id: bar; width: parent.width; title: panel.showBought ? qsTr("Collection") : qsTr("Cart") }
    // Kept for the return from a game; the screen itself does not search.
    Field { id: keyword; visible: false }

    Row {
        id: views
        anchors.top: bar.bottom
        anchors.topMargin: Theme.gap
        x: Theme.margin
        spacing: Theme.gap
        TextButton { objectName: "Button_CartView"; text: qsTr("Cart"); flat: panel.showBought; onClicked: panel.SetShowBought(false) }
        TextButton { objectName: "Button_CollectionView"; text: qsTr("Collection"); flat: !panel.showBought; onClicked: panel.SetShowBought(true) }
    }

    Flickable {
        id: list
        anchors.top: views.bottom
        anchors.topMargin: Theme.gap
        anchors.bottom: bill.visible ? bill.top : parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: Theme.margin
            width: list.width - Theme.margin * 2
            spacing: Theme.gap

            component Heading: Text {
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.headingSize
                font.bold: true
            }
            component Usage: Text {
                textFormat: Text.PlainText
                color: Theme.mutedText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.smallSize
            }

            // The cart.
            Repeater {
                model: panel.showBought ? [] : panel.rows
                delegate: SearchContentRow { required property var modelData; width: column.width; entry: modelData }
            }
            TextButton {
                objectName: "Button_DelFromCart"
                visible: !panel.showBought && panel.billShown
                flat: true
                danger: true
                text: qsTr("Remove selected from cart")
                onClicked: panel.DelCartStore()
            }

            // The collection.
            Heading { visible: panel.showBought && panel.installedRows.length > 0; text: qsTr("Installed") }
            Usage { objectName: "Label_InstalledUsage"; visible: panel.showBought && panel.installedRows.length > 0; text: panel.installedUsage }
            Repeater {
                model: panel.showBought ? panel.installedRows : []
                delegate: SearchContentRow { required property var modelData; width: column.width; entry: modelData }
            }
            Heading { visible: panel.showBought && panel.installableRows.length > 0; text: qsTr("Ready to install") }
            Repeater {
                model: panel.showBought ? panel.installableRows : []
                delegate: SearchContentRow { required property var modelData; width: column.width; entry: modelData }
            }
            Heading { visible: panel.showBought && panel.otherShown; text: qsTr("Other games on this device") }
            Usage { objectName: "Label_OtherInstalledUsage"; visible: panel.showBought && panel.otherShown; text: panel.otherUsage }
            // With no game of the user's and no other files there is nothing to act on.
            Flow {
                visible: panel.showBought && panel.loaded && (panel.rows.length > 0 || panel.otherShown)
                width: column.width
                spacing: Theme.gap
                TextButton { objectName: "Button_InstallSelected"; flat: true; iconName: "download"; text: qsTr("Install selected"); enabled: panel.billShown; onClicked: panel.InstallSelected() }
                TextButton { objectName: "Button_Uninstall"; flat: true; danger: true; text: qsTr("Uninstall selected"); enabled: panel.billShown; onClicked: panel.UnistallStore() }
                TextButton { objectName: "Button_CleanUp"; flat: true; danger: true; text: qsTr("Remove other games' files"); enabled: panel.otherShown; onClicked: panel.UnistallTrialAndContentsNotUnderThisPlayer() }
            }

            Spinner { anchors.horizontalCenter: parent.horizontalCenter; running: panel.loading; visible: running }
            EmptyLine {
                objectName: "Cart_Empty"
                visible: !panel.loading && panel.rows.length === 0
                width: column.width
                text: !panel.loaded ? qsTr("The store cannot be reached. Try again in a moment.")
                    : panel.showBought ? qsTr("You have no games yet.") : qsTr("Your cart is empty.")
            }
        }
    }

    Rectangle {
        id: bill
        objectName: "Bot_HUD"
        visible: !panel.showBought && panel.billShown
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.barHeight
        color: Theme.surface
        Rectangle { width: parent.width; height: 2; color: Theme.line }
        Column {
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            Text { objectName: "Text_SelectedCount"; text: panel.selectedCount; textFormat: Text.PlainText; color: Theme.mutedText; font.family: Theme.fontFamily; font.pixelSize: Theme.smallSize }
            Row {
                spacing: Theme.unit
                Icon { name: "coin"; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                Text { objectName: "Text_TotalPrice"; text: panel.totalPrice; textFormat: Text.PlainText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.headingSize; font.bold: true }
            }
        }
        TextButton {
            objectName: panel.canPurchase ? "Button_Purchase" : "Button_Deposit"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            text: panel.canPurchase ? qsTr("Buy") : qsTr("Add credit")
            busy: panel.purchasing
            onClicked: panel.canPurchase ? panel.AddCartCheckOut() : panel.OpenAddCredit()
        }
    }

    InfoPopup {
        objectName: "Cart_InfoPopup"
        visible: panel.infoPopup
        message: panel.infoMessage
        onClosed: panel.HideBlockBase()
    }
}
