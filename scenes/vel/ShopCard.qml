import QtQuick
import Quillo.Vel
import "../shared"

// A card of an owned game: cover, texts, and download, play and delete.
Rectangle {
    id: card
    property ShopBox box: null
    objectName: box ? "ShopBox_" + box.storeId : "ShopBox"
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
        // The chip beside the date, not under it, so that long button labels below have room.
        Row {
            width: parent.width
            spacing: VelTheme.unit
            VelLabel {
                objectName: "Text_LastUpdated"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - official.width - VelTheme.unit)
                text: card.box ? card.box.lastUpdated : ""
                muted: true
                font.pixelSize: VelTheme.smallSize
            }
            VelChip { id: official; objectName: "Official"; text: card.box ? card.box.trialOrOfficial : "" }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: VelTheme.gap
        anchors.bottom: cover.bottom
        spacing: VelTheme.unit
        TextButton {
            objectName: "Button_Download"
            visible: card.box && card.box.showDownload
            text: qsTr("Download")
            iconName: "download"
            busy: card.box && card.box.downloading
            onClicked: card.box.OnDownloadButtonClick()
        }
        TextButton {
            objectName: "Button_Delete"
            visible: card.box && card.box.showPlay
            flat: true
            danger: true
            text: qsTr("Delete")
            onClicked: card.box.OnDeleteButtonClick()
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
