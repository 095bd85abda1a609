import QtQuick
import Quillo.Vel
import "../shared"

// The pay dialog of the store page: the amount to give, at least the price and at most
// the balance, and the balance that is left.
Item {
    id: dialog
    objectName: "PayBillPanel"
    property VelStorePanel page
    property VelAddCreditPanel addCreditPanel
    visible: page && page.payBillShown
    // Each opening starts from an empty amount. The field is emptied as the dialog closes:
    // its change reaches back into the dialog's state, which the next opening then sets
    // afresh, so every opening offers the same button as the first.
    onVisibleChanged: if (!visible) Qt.callLater(() => amount.text = "")

    Keys.onEscapePressed: dialog.page.ClosePayBillPanel()
    Rectangle { anchors.fill: parent; color: VelTheme.scrim; MouseArea { anchors.fill: parent } }
    Rectangle {
        objectName: "PayBillBox"
        // Held by its top: a message line that comes and goes grows the box downwards only,
        // and the buttons above it stay where they are.
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Math.round(parent.height / 8)
        width: parent.width - VelTheme.margin * 2
        height: content.implicitHeight + VelTheme.gap * 2
        radius: VelTheme.radius
        color: VelTheme.surface
        Column {
            id: content
            x: VelTheme.gap
            y: VelTheme.gap
            width: parent.width - VelTheme.gap * 2
            spacing: VelTheme.gap
            Item {
                width: parent.width
                height: Math.max(titleLine.implicitHeight, close.height)
                VelLabel { id: titleLine; objectName: "PayBillTitle"; anchors.verticalCenter: parent.verticalCenter; width: parent.width - close.width - VelTheme.unit; text: dialog.page ? dialog.page.title : ""; font.pixelSize: VelTheme.headingSize; font.bold: true }
                IconButton { id: close; objectName: "Button_Close"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; iconName: "close"; color: VelTheme.text; accessibleName: qsTr("Close"); onClicked: dialog.page.ClosePayBillPanel() }
            }
            VelLabel { objectName: "PayBillDescription"; width: parent.width; text: dialog.page ? dialog.page.introduction : ""; muted: true; wrapMode: Text.Wrap; maximumLineCount: 3 }
            Grid {
                columns: 2
                columnSpacing: VelTheme.gap
                rowSpacing: VelTheme.unit
                VelLabel { text: qsTr("Minimum"); muted: true }
                VelLabel { objectName: "PayBillMinAmount"; width: Math.max(implicitWidth, 1); text: dialog.page ? dialog.page.payBillMinAmount : "" }
                VelLabel { text: qsTr("Balance"); muted: true }
                VelLabel { objectName: "PayBillCurrentAmount"; width: Math.max(implicitWidth, 1); text: dialog.page ? dialog.page.payBillCurrentAmount : "" }
                VelLabel { text: qsTr("Your gift"); muted: true }
                VelLabel { objectName: "DonateAmountDisplay"; width: Math.max(implicitWidth, 1); text: dialog.page ? dialog.page.donateAmount : "" }
                VelLabel { text: qsTr("Left after"); muted: true }
                VelLabel {
                    objectName: "AfterDonationBalance"
                    width: Math.max(implicitWidth, 1)
                    text: dialog.page ? dialog.page.afterDonationBalance : ""
                    color: dialog.page && dialog.page.afterDonationNegative ? VelTheme.danger : VelTheme.text
                }
            }
            Field {
                id: amount
                objectName: "InputField_DonateAmount"
                width: parent.width
                iconName: "coin"
                placeholderText: qsTr("Amount")
                onTextChanged: if (dialog.page) dialog.page.UpdateDonationAmount(text)
                // Enter pays when the amount can be paid.
                onSubmitted: if (dialog.page && dialog.page.payButtonShown) dialog.page.PurchaseGame()
            }
            // Pay and Cancel each keep their own half of the row, so the one that comes
            // never lands under the pointer where the other just was.
            Item {
                width: parent.width
                height: Theme.controlHeight
                TextButton {
                    objectName: "Button_Cancel"
                    visible: dialog.page && !dialog.page.payButtonShown
                    anchors.left: parent.left
                    width: (parent.width - VelTheme.gap) / 2
                    height: parent.height
                    flat: true
                    text: qsTr("Cancel")
                    onClicked: dialog.page.ClosePayBillPanel()
                }
                TextButton {
                    objectName: "Button_Pay"
                    visible: dialog.page && dialog.page.payButtonShown
                    anchors.right: parent.right
                    width: (parent.width - VelTheme.gap) / 2
                    height: parent.height
                    text: qsTr("Pay")
                    busy: dialog.page && dialog.page.purchasing
                    onClicked: dialog.page.PurchaseGame()
                }
            }
            TextButton {
                objectName: "Button_TopUp"
                visible: dialog.page && dialog.page.creditShort && dialog.addCreditPanel !== null
                width: parent.width
                iconName: "card"
                text: qsTr("Add credit")
                onClicked: {
                    dialog.page.ClosePayBillPanel()
                    dialog.addCreditPanel.OpenFrom(dialog.page)
                }
            }
            VelLabel { objectName: "PayMessage"; visible: text !== ""; width: parent.width; wrapMode: Text.Wrap; color: VelTheme.danger; text: dialog.page ? dialog.page.payMessage : "" }
        }
    }
}
