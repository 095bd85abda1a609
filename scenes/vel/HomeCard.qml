pragma ComponentBehavior: Bound
import QtQuick
import Quillo.Vel
import "../shared"

// A card of the home list: the cover on the left, the texts and the one action on the right.
Rectangle {
    id: card
    property HomeBox box: null
    objectName: box ? "HomeBox_" + box.storeId : "HomeBox"
    height: VelTheme.cardHeight
    radius: VelTheme.radius
    color: VelTheme.surface

    CoverImage {
        id: cover
        objectName: "GameImage"
        x: VelTheme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 300
        height: parent.height - VelTheme.gap * 2
        source: card.box ? card.box.coverUrl : ""
        onFailed: if (card.box) card.box.OnImageFailed()
        MouseArea { objectName: "Button_Image"; anchors.fill: parent; onClicked: card.box.OnImageClick() }
    }
    Column {
        anchors.left: cover.right
        anchors.leftMargin: VelTheme.gap
        anchors.right: parent.right
        anchors.rightMargin: VelTheme.gap
        anchors.top: cover.top
        spacing: VelTheme.unit
        VelLabel { objectName: "Text_Title"; width: parent.width; text: card.box ? card.box.title : ""; font.pixelSize: VelTheme.headingSize; font.bold: true }
        VelLabel { objectName: "Text_Author"; width: parent.width; text: card.box ? card.box.author : ""; muted: true; font.pixelSize: VelTheme.smallSize }
        VelLabel { objectName: "Text_Company"; width: parent.width; text: card.box ? card.box.company : ""; muted: true; font.pixelSize: VelTheme.smallSize }
        Item {
            width: parent.width
            height: chips.implicitHeight
            clip: true
            Row {
                id: chips
                spacing: VelTheme.unit
                Repeater {
                    model: card.box ? card.box.labels : []
                    delegate: VelChip { required property string modelData; text: modelData }
                }
            }
        }
        Item {
            width: parent.width
            height: Theme.controlHeight
            Row {
                spacing: VelTheme.unit
                anchors.verticalCenter: parent.verticalCenter
                Icon {
                    objectName: "StatusIcon"
                    name: card.box && card.box.isPurchased ? "check" : "coin"
                    color: card.box && card.box.isPurchased ? VelTheme.owned : VelTheme.accent
                    anchors.verticalCenter: parent.verticalCenter
                }
                VelLabel {
                    objectName: "Text_PriceOrPlay"
                    text: card.box ? card.box.priceOrPlayText : ""
                    color: card.box && card.box.isPurchased ? VelTheme.owned : VelTheme.accent
                    font.bold: true
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Row {
                anchors.right: parent.right
                TextButton {
                    objectName: "Button_Purchase"
                    visible: card.box && card.box.showPurchase
                    text: qsTr("Buy")
                    iconName: "coin"
                    onClicked: card.box.OnPurchaseButtonClick()
                }
                TextButton {
                    objectName: "Button_Download"
                    visible: card.box && card.box.showDownload
                    text: qsTr("Download")
                    iconName: "download"
                    busy: card.box && card.box.downloading
                    onClicked: card.box.OnDownloadButtonClick()
                }
                TextButton {
                    objectName: "Button_Play"
                    visible: card.box && card.box.showPlay
                    text: qsTr("Play")
                    iconName: "play"
                    onClicked: card.box.OnPlayButtonClick()
                }
            }
        }
    }
}
