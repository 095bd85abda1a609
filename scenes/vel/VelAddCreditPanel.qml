pragma ComponentBehavior: Bound
import QtQuick
import Quillo.Vel
import "../shared"

// Adding credit to the balance: choose an amount, then a way to pay; the pay page opens
// in the web view and the screen waits for the balance to rise.
VelAddCreditPanel {
    id: panel
    objectName: "AddCreditPanel"
    panelDepth: 2
    showBotHUD: false
    showTopHUD: true
    Keys.onEscapePressed: panel.GoBack()

    Rectangle { anchors.fill: parent; color: VelTheme.background }
    MouseArea { anchors.fill: parent }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + VelTheme.margin * 2
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: VelTheme.margin
            y: VelTheme.gap
            width: panel.width - VelTheme.margin * 2
            spacing: VelTheme.gap

            Item {
                width: parent.width
                height: back.height
                IconButton {
                    id: back
                    objectName: "Button_Back"
                    iconName: "back"
                    color: VelTheme.text
                    accessibleName: qsTr("Back")
                    onClicked: panel.GoBack()
                }
                VelLabel {
                    anchors.left: back.right
                    anchors.leftMargin: VelTheme.unit
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Add credit")
                    font.pixelSize: VelTheme.titleSize
                    font.bold: true
                }
            }

            Rectangle {
                width: parent.width
                height: 200
                radius: VelTheme.radius
                color: VelTheme.surface
                border.width: 2
                border.color: VelTheme.line
                Icon { id: coinIcon; name: "coin"; color: VelTheme.accent; anchors.left: parent.left; anchors.leftMargin: VelTheme.gap; anchors.verticalCenter: parent.verticalCenter }
                VelLabel {
                    objectName: "Text_Coin"
                    anchors.left: coinIcon.right
                    anchors.leftMargin: VelTheme.gap
                    anchors.right: added.left
                    anchors.rightMargin: VelTheme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.coin
                    font.pixelSize: VelTheme.titleSize
                    font.bold: true
                    Accessible.name: qsTr("Balance %1").arg(text)
                }
                VelLabel {
                    id: added
                    objectName: "addedCoin"
                    anchors.right: parent.right
                    anchors.rightMargin: VelTheme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.addedCoin
                    color: VelTheme.owned
                    font.pixelSize: VelTheme.headingSize
                    font.bold: true
                    Accessible.name: qsTr("Adds %1").arg(text)
                }
            }

            VelLabel { text: qsTr("Choose an amount"); font.pixelSize: VelTheme.headingSize; font.bold: true }
            VelLabel {
                width: parent.width
                visible: panel.plans.length === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                muted: true
                topPadding: VelTheme.gap
                bottomPadding: VelTheme.gap
                text: qsTr("No top-up amounts are offered right now.")
            }
            Grid {
                id: plans
                width: parent.width
                columns: 3
                spacing: VelTheme.unit * 2
                Repeater {
                    model: panel.plans
                    delegate: Rectangle {
                        id: tile
                        required property int index
                        required property var modelData
                        readonly property bool chosen: panel.selectedPlan === index
                        objectName: "AddCreditBtn_" + index
                        width: (plans.width - plans.spacing * 2) / 3
                        height: 240
                        radius: VelTheme.radius
                        color: tap.pressed ? VelTheme.surfaceRaised : VelTheme.surface
                        border.width: chosen ? 8 : (tile.activeFocus ? 5 : 2)
                        border.color: chosen || tile.activeFocus ? VelTheme.accent : VelTheme.line
                        activeFocusOnTab: true
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.credit + " " + qsTr("credit for") + " " + modelData.symbol + " " + modelData.price
                        Accessible.checked: chosen
                        Keys.onReturnPressed: panel.SelectOption(index)
                        Keys.onSpacePressed: panel.SelectOption(index)
                        Column {
                            anchors.centerIn: parent
                            width: parent.width - VelTheme.unit * 2
                            spacing: VelTheme.unit
                            VelLabel {
                                objectName: "Text_CreditAmount"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: tile.modelData.credit
                                color: VelTheme.accent
                                font.pixelSize: VelTheme.headingSize
                                font.bold: true
                            }
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: VelTheme.unit
                                VelLabel { objectName: "Text_CurrencySymbol"; text: tile.modelData.symbol; muted: true; font.pixelSize: VelTheme.smallSize }
                                VelLabel { objectName: "Text_Price"; text: tile.modelData.price; muted: true; font.pixelSize: VelTheme.smallSize }
                            }
                        }
                        MouseArea { id: tap; anchors.fill: parent; onClicked: panel.SelectOption(tile.index) }
                    }
                }
            }

            VelLabel { text: qsTr("Pay with"); font.pixelSize: VelTheme.headingSize; font.bold: true }
            VelLabel {
                width: parent.width
                visible: panel.selectedPlan < 0 && panel.methods.length > 0
                wrapMode: Text.Wrap
                muted: true
                font.pixelSize: VelTheme.smallSize
                text: qsTr("Choose an amount first.")
            }
            VelLabel {
                width: parent.width
                visible: panel.methods.length === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                muted: true
                topPadding: VelTheme.gap
                bottomPadding: VelTheme.gap
                text: qsTr("No way to pay is offered right now.")
            }
            Column {
                width: parent.width
                spacing: VelTheme.unit
                Repeater {
                    model: panel.methods
                    delegate: Rectangle {
                        id: method
                        required property int index
                        required property var modelData
                        objectName: "PaymentMethodBtn_" + index
                        width: parent ? parent.width : 0
                        height: 150
                        radius: VelTheme.radius
                        enabled: panel.selectedPlan >= 0 && !panel.preparing
                        opacity: enabled ? 1 : 0.45
                        color: press.pressed ? VelTheme.surfaceRaised : VelTheme.surface
                        border.width: method.activeFocus ? 5 : 2
                        border.color: method.activeFocus ? VelTheme.accent : VelTheme.line
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.name + " " + modelData.currency
                        Keys.onReturnPressed: panel.SelectPaymentMethod(index)
                        Keys.onSpacePressed: panel.SelectPaymentMethod(index)
                        Icon { id: card; name: "card"; color: VelTheme.accent; anchors.left: parent.left; anchors.leftMargin: VelTheme.gap; anchors.verticalCenter: parent.verticalCenter }
                        VelLabel {
                            objectName: "Text_PaymentName"
                            anchors.left: card.right
                            anchors.leftMargin: VelTheme.gap
                            anchors.right: currency.left
                            anchors.rightMargin: VelTheme.gap
                            anchors.verticalCenter: parent.verticalCenter
                            text: method.modelData.name
                        }
                        VelLabel {
                            id: currency
                            objectName: "Text_CurrencySymbol"
                            anchors.right: parent.right
                            anchors.rightMargin: VelTheme.gap
                            anchors.verticalCenter: parent.verticalCenter
                            text: method.modelData.currency
                            muted: true
                        }
                        Spinner {
                            anchors.centerIn: parent
                            running: panel.preparing
                            visible: running
                            color: VelTheme.accent
                        }
                        MouseArea { id: press; anchors.fill: parent; onClicked: panel.SelectPaymentMethod(method.index) }
                    }
                }
            }
        }
    }

    InfoPopup {
        objectName: "LoadingBase"
        visible: panel.loadingShown
        busy: true
        message: panel.loadingMessage
        buttonText: qsTr("Stop waiting")
        onClosed: panel.CancelCharging()
    }
    InfoPopup {
        objectName: "MessageBase"
        visible: panel.messageShown
        message: panel.message
        onClosed: panel.ConfirmMessage()
    }
}
