pragma ComponentBehavior: Bound
import QtQuick
import "../shared"

// The store page's overlays: the buying sheet, the list of languages, the comment form
// and the message box.
Item {
    id: overlays
    property var page: null
    visible: page.blockBase
    z: 50

    component Label: Text {
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        elide: Text.ElideRight
    }
    component Sheet: Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        radius: Theme.radius
        color: Theme.surface
        MouseArea { anchors.fill: parent }
    }

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    MouseArea { anchors.fill: parent; onClicked: overlays.page.HideBlockBase() }

    Sheet {
        objectName: "Store_BuyingSheet"
        visible: overlays.page.buyingPopup
        height: bill.implicitHeight + Theme.margin * 2
        Column {
            id: bill
            x: Theme.margin
            y: Theme.margin
            width: parent.width - Theme.margin * 2
            spacing: Theme.gap
            Label { width: parent.width; text: overlays.page.title; font.pixelSize: Theme.headingSize; font.bold: true }
            Grid {
                columns: 2
                width: parent.width
                rowSpacing: Theme.unit
                Label { width: parent.width / 2; text: qsTr("Price"); color: Theme.mutedText }
                Label { objectName: "Number_GamePrice"; width: parent.width / 2; horizontalAlignment: Text.AlignRight; text: overlays.page.gamePrice }
                Label { width: parent.width / 2; text: qsTr("Your balance"); color: Theme.mutedText }
                Label { objectName: "Number_PlayerCoin"; width: parent.width / 2; horizontalAlignment: Text.AlignRight; text: overlays.page.playerCoin }
                Label { width: parent.width / 2; text: qsTr("Cost"); color: Theme.mutedText }
                Label { objectName: "Number_Cost"; width: parent.width / 2; horizontalAlignment: Text.AlignRight; text: overlays.page.cost }
                Label { width: parent.width / 2; text: qsTr("After purchase"); color: Theme.mutedText }
                Label {
                    objectName: "Number_Result"
                    width: parent.width / 2
                    horizontalAlignment: Text.AlignRight
                    text: overlays.page.result
                    color: overlays.page.canAfford ? Theme.text : Theme.danger
                    font.bold: true
                }
            }
            TextButton {
                objectName: overlays.page.canAfford ? "Button_ConfirmBuy" : "Button_Charge"
                width: parent.width
                text: overlays.page.canAfford ? qsTr("Buy") : qsTr("Add credit")
                busy: overlays.page.purchasing
                onClicked: overlays.page.canAfford ? overlays.page.AddCartAndCheckOut() : overlays.page.OpenAddCredit()
            }
        }
    }

    Sheet {
        objectName: "Store_LanguagesSheet"
        visible: overlays.page.languagePopup
        height: languageList.implicitHeight + Theme.margin * 2
        Column {
            id: languageList
            x: Theme.margin
            y: Theme.margin
            width: parent.width - Theme.margin * 2
            spacing: Theme.gap
            Label { text: qsTr("Languages"); font.pixelSize: Theme.headingSize; font.bold: true }
            Text {
                objectName: "Text_LanguagePopupText"
                width: parent.width
                text: overlays.page.languagesText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
            }
            TextButton { width: parent.width; flat: true; text: qsTr("Close"); onClicked: overlays.page.HideBlockBase() }
        }
    }

    Sheet {
        objectName: "Store_CommentSheet"
        visible: overlays.page.commentPopup
        height: form.implicitHeight + Theme.margin * 2
        Column {
            id: form
            x: Theme.margin
            y: Theme.margin
            width: parent.width - Theme.margin * 2
            spacing: Theme.gap
            Label { text: overlays.page.hasOwnComment ? qsTr("Your comment") : qsTr("Leave a comment"); font.pixelSize: Theme.headingSize; font.bold: true }
            Row {
                spacing: Theme.gap
                TextButton {
                    id: thumbUp
                    objectName: "Toggle_Good"
                    checkable: true
                    flat: !checked
                    iconName: "heart"
                    text: qsTr("Thumb up")
                    onClicked: if (checked) thumbDown.checked = false
                }
                TextButton {
                    id: thumbDown
                    objectName: "Toggle_Bad"
                    checkable: true
                    flat: !checked
                    iconName: "close"
                    text: qsTr("Thumb down")
                    onClicked: if (checked) thumbUp.checked = false
                }
            }
            Field {
                id: commentText
                objectName: "LeaveCommentInput"
                width: parent.width
                caption: qsTr("Comment")
                onSubmitted: overlays.page.LeaveComment(thumbUp.checked, thumbDown.checked, commentText.text)
            }
            TextButton {
                objectName: "Button_SendComment"
                width: parent.width
                text: qsTr("Send")
                onClicked: overlays.page.LeaveComment(thumbUp.checked, thumbDown.checked, commentText.text)
            }
        }
    }

    InfoPopup {
        objectName: "Store_InfoPopup"
        visible: overlays.page.infoPopup
        message: overlays.page.infoMessage
        onClosed: overlays.page.HideInfoPopUp()
    }
}
