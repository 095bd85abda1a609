pragma ComponentBehavior: Bound
import QtQuick
import Quillo.Panel
import "../shared"

// The top-up screen: choose an amount, then a way to pay.
AddCreditPanel {
    id: panel
    objectName: "AddCreditPanel"
    panelDepth: 2
    showBotHUD: true
    Keys.onEscapePressed: panel.Hide()

    Rectangle { anchors.fill: parent; color: Theme.background }
    MouseArea { anchors.fill: parent }

    TopBar {
        id: bar
        width: parent.width
        title: qsTr("Add credit")
        canGoBack: true
        onBack: panel.Hide()
    }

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

            Rectangle {
                width: parent.width
                height: Theme.controlHeight * 1.4
                radius: Theme.radius
                color: Theme.primary
                Icon { id: coinIcon; name: "coin"; color: Theme.primaryText; anchors.left: parent.left; anchors.leftMargin: Theme.gap; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "Text_Coin"
                    anchors.left: coinIcon.right
                    anchors.leftMargin: Theme.gap
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.coin
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.primaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleSize
                    font.bold: true
                    Accessible.name: qsTr("Balance %1").arg(text)
                }
            }

            Text {
                text: qsTr("Choose an amount")
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.headingSize
                font.bold: true
            }
            EmptyLine {
                width: parent.width
                visible: panel.plans.length === 0
                text: qsTr("No top-up amounts are offered right now.")
            }
            Grid {
                id: plans
                width: parent.width
                columns: 2
                spacing: Theme.gap
                Repeater {
                    model: panel.plans
                    delegate: Rectangle {
                        id: tile
                        required property int index
                        required property var modelData
                        objectName: "AddCreditBtn_" + index
                        width: (plans.width - Theme.gap) / 2
                        height: 260
                        radius: Theme.radius
                        color: tap.pressed ? Theme.surfaceSunken : Theme.surface
                        border.width: modelData.selected ? 8 : (tile.activeFocus ? 5 : 2)
                        border.color: modelData.selected || tile.activeFocus ? Theme.accent : Theme.line
                        activeFocusOnTab: true
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.credit + " " + modelData.symbol + " " + modelData.price
                        Accessible.checked: modelData.selected
                        Keys.onReturnPressed: panel.SelectOption(index)
                        Keys.onSpacePressed: panel.SelectOption(index)
                        Column {
                            anchors.centerIn: parent
                            spacing: Theme.unit
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: Theme.unit
                                Icon { name: "coin"; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                                Text {
                                    objectName: "Text_CreditAmount"
                                    text: tile.modelData.credit
                                    textFormat: Text.PlainText
                                    color: Theme.text
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.headingSize
                                    font.bold: true
                                }
                            }
                            Text {
                                objectName: "Text_Price"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: tile.modelData.symbol + " " + tile.modelData.price
                                textFormat: Text.PlainText
                                color: Theme.mutedText
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.bodySize
                            }
                        }
                        Icon {
                            visible: tile.modelData.selected
                            name: "check"
                            color: Theme.accent
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.margins: Theme.gap / 2
                        }
                        MouseArea { id: tap; anchors.fill: parent; onClicked: panel.SelectOption(tile.index) }
                    }
                }
            }

            Text {
                text: qsTr("Pay with")
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.headingSize
                font.bold: true
            }
            Text {
                width: parent.width
                visible: panel.selectedPlan < 0 && panel.methods.length > 0
                text: qsTr("Choose an amount first.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.mutedText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.smallSize
            }
            EmptyLine {
                width: parent.width
                visible: panel.methods.length === 0
                text: qsTr("No way to pay is offered right now.")
            }
            Column {
                width: parent.width
                Repeater {
                    model: panel.methods
                    delegate: ListRow {
                        required property int index
                        required property var modelData
                        objectName: "PaymentMethodBtn_" + index
                        width: parent ? parent.width : 0
                        iconName: "card"
                        title: modelData.name
                        subtitle: modelData.currency
                        enabled: panel.selectedPlan >= 0 && !panel.preparing
                        opacity: enabled ? 1 : 0.5
                        onClicked: panel.SelectPaymentMethod(index)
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
        buttonText: qsTr("Cancel")
        onClosed: panel.CancelCharging()
    }
    InfoPopup {
        objectName: "MessageBase"
        visible: panel.messageShown
        message: panel.message
        onClosed: panel.ConfirmMessage()
    }
}
