pragma ComponentBehavior: Bound
import QtQuick
import "../shared"

// The store page's actions, by the game's state: not owned (trial, cart, wish list, buy)
// or owned (download or play, and the comment form).
Rectangle {
    id: bar
    property var page: null
    height: Theme.barHeight
    color: Theme.surface
    Rectangle { width: parent.width; height: 2; color: Theme.line }

    // Not owned.
    Row {
        visible: !bar.page.bought
        anchors.fill: parent
        anchors.margins: Theme.gap / 2
        spacing: Theme.unit * 2
        TextButton {
            objectName: "Button_PlayTrial"
            visible: bar.page.trialInstalled
            width: (parent.width - parent.spacing * 3 - Theme.controlHeight * 2) / 2
            height: parent.height
            flat: true
            iconName: "play"
            text: qsTr("Play trial")
            onClicked: bar.page.LaunchGame(true)
        }
        TextButton {
            objectName: "Button_DownloadTrial"
            visible: !bar.page.trialInstalled
            width: (parent.width - parent.spacing * 3 - Theme.controlHeight * 2) / 2
            height: parent.height
            flat: true
            iconName: "download"
            text: bar.page.trialDownloading ? bar.page.trialText : qsTr("Trial")
            enabled: bar.page.canDownload && !bar.page.trialDownloading
            onClicked: bar.page.DownloadAssetBundle()
        }
        IconButton {
            objectName: "Button_WishList"
            width: Theme.controlHeight
            height: parent.height
            iconName: "heart"
            color: bar.page.inWishList ? Theme.accent : Theme.mutedText
            accessibleName: bar.page.inWishList ? qsTr("Remove from wish list") : qsTr("Add to wish list")
            onClicked: bar.page.inWishList ? bar.page.DelWishList() : bar.page.AddWishList()
        }
        IconButton {
            objectName: "Button_Cart"
            visible: bar.page.cartKnown
            width: Theme.controlHeight
            height: parent.height
            iconName: "cart"
            color: bar.page.inCart ? Theme.primary : Theme.mutedText
            accessibleName: bar.page.inCart ? qsTr("Remove from cart") : qsTr("Add to cart")
            onClicked: bar.page.inCart ? bar.page.DelCartStore() : bar.page.AddCartStore()
        }
        TextButton {
            objectName: "Button_Buy"
            width: (parent.width - parent.spacing * 3 - Theme.controlHeight * 2) / 2
            height: parent.height
            iconName: "coin"
            text: bar.page.gamePrice
            Accessible.name: qsTr("Buy for %1").arg(bar.page.gamePrice)
            busy: bar.page.purchasing
            onClicked: bar.page.ShowBuyingPopup()
        }
    }

    // Owned.
    Row {
        visible: bar.page.bought
        anchors.fill: parent
        anchors.margins: Theme.gap / 2
        spacing: Theme.unit * 2
        TextButton {
            objectName: "Button_Play"
            visible: bar.page.installed
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            iconName: "play"
            text: qsTr("Play")
            onClicked: bar.page.LaunchGame(false)
        }
        TextButton {
            objectName: "Button_Download"
            visible: !bar.page.installed
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            iconName: "download"
            text: bar.page.downloading ? bar.page.downloadText : qsTr("Download")
            enabled: bar.page.canDownload && !bar.page.downloading
            onClicked: bar.page.DownloadAssetBundle()
        }
        TextButton {
            objectName: "Button_Comment"
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            flat: true
            iconName: "edit"
            text: bar.page.hasOwnComment ? qsTr("Edit your comment") : qsTr("Leave a comment")
            onClicked: bar.page.ShowLeaveCommentPanel()
        }
    }
}
