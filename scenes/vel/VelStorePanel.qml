pragma ComponentBehavior: Bound
import QtQuick
import Quillo.Vel
import "../shared"

// The store page: the open store's pictures, texts and chips, its price, the edition
// button, the combined play-or-download button, the donate button, the pay dialog, and the
// message box of a download that failed.
VelStorePanel {
    id: page
    objectName: "StorePanel"
    panelDepth: 2
    showBotHUD: true
    showTopHUD: true
    property VelAddCreditPanel addCreditPanel
    // Each store opens at the top of its page.
    onStoreChanged: scroll.contentY = 0
    focus: visible
    Keys.onEscapePressed: page.payBillShown ? page.ClosePayBillPanel() : page.GoBack()

    Rectangle { anchors.fill: parent; color: VelTheme.background }

    Flickable {
        id: scroll
        objectName: "StoreScroll"
        anchors.fill: parent
        contentHeight: body.implicitHeight + VelTheme.margin * 2
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            x: VelTheme.margin
            y: VelTheme.gap
            width: page.width - VelTheme.margin * 2
            spacing: VelTheme.gap

            Item {
                width: parent.width
                height: 520
                CoverImage {
                    id: mainImage
                    objectName: "MainImage"
                    anchors.fill: parent
                    source: page.coverUrl
                    onFailed: page.OnImageFailed(source)
                }
                IconButton {
                    objectName: "Button_Back"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.margins: VelTheme.gap
                    iconName: "back"
                    color: VelTheme.text
                    accessibleName: qsTr("Back")
                    background: Rectangle { radius: width / 2; color: VelTheme.surface; opacity: 0.85 }
                    onClicked: page.GoBack()
                }
                Rectangle {
                    objectName: "PurchasedMask"
                    visible: page.isPurchased
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: VelTheme.gap
                    width: ownedLabel.implicitWidth + VelTheme.gap * 2
                    height: ownedLabel.implicitHeight + VelTheme.unit * 2
                    radius: height / 2
                    color: VelTheme.owned
                    VelLabel { id: ownedLabel; anchors.centerIn: parent; text: qsTr("Owned"); color: VelTheme.accentText; font.bold: true }
                }
            }
            VelLabel { objectName: "Text_Title"; width: parent.width; text: page.title; wrapMode: Text.Wrap; font.pixelSize: VelTheme.titleSize; font.bold: true }
            Flow {
                width: parent.width
                spacing: VelTheme.unit
                Repeater {
                    model: page.labels
                    delegate: VelChip { required property string modelData; text: modelData }
                }
            }
            Rectangle {
                width: parent.width
                height: priceColumn.implicitHeight + VelTheme.gap * 2
                radius: VelTheme.radius
                color: VelTheme.surface
                Column {
                    id: priceColumn
                    x: VelTheme.gap
                    y: VelTheme.gap
                    width: parent.width - VelTheme.gap * 2
                    spacing: VelTheme.unit
                    Row {
                        spacing: VelTheme.unit
                        Icon {
                            objectName: "PriceInfoImage"
                            name: page.isPurchased ? "check" : "coin"
                            color: page.isPurchased ? VelTheme.owned : VelTheme.accent
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        VelLabel {
                            objectName: page.isPurchased ? "Text_PricePurchased" : "Text_PriceNotPurchased"
                            text: page.price
                            font.pixelSize: VelTheme.headingSize
                            font.bold: true
                            color: page.isPurchased ? VelTheme.owned : VelTheme.accent
                        }
                    }
                    VelLabel { objectName: "Text_PriceInfo"; width: parent.width; text: page.priceInfoText; wrapMode: Text.Wrap; muted: true; font.pixelSize: VelTheme.smallSize }
                }
            }
            Row {
                width: parent.width
                spacing: VelTheme.gap
                readonly property real half: (width - spacing) / 2
                Item {
                    width: parent.half
                    height: Theme.controlHeight
                    TextButton { objectName: "Button_DownloadTrial"; anchors.fill: parent; visible: page.activeButton === "downloadTrial"; iconName: "download"; text: qsTr("Trial"); onClicked: page.DownloadTrial() }
                    TextButton { objectName: "Button_Downloading"; anchors.fill: parent; visible: page.activeButton === "downloading"; enabled: false; text: page.downloadingText }
                    TextButton { objectName: "Button_PlayTrial"; anchors.fill: parent; visible: page.activeButton === "playTrial"; iconName: "play"; text: qsTr("Play trial"); onClicked: page.PlayTrial() }
                    TextButton { objectName: "Button_DownloadFull"; anchors.fill: parent; visible: page.activeButton === "download"; iconName: "download"; text: qsTr("Download"); onClicked: page.DownloadFull() }
                    TextButton { objectName: "Button_PlayGame"; anchors.fill: parent; visible: page.activeButton === "playGame"; iconName: "play"; text: qsTr("Play"); onClicked: page.PlayGame() }
                }
                TextButton {
                    objectName: page.isPurchased ? "Button_DonateAgain" : "Button_Donate"
                    width: parent.half
                    iconName: "heart"
                    text: page.isPurchased ? qsTr("Donate again") : qsTr("Donate")
                    onClicked: page.OpenPayBillPanel()
                }
            }
            TextButton {
                objectName: "Button_PlayOrDownload"
                visible: page.playOrDownloadShown
                width: parent.width
                flat: true
                text: page.playOrDownloadLabel
                onClicked: page.PlayOrDownload()
            }
            ListView {
                objectName: "SubPreviewImages"
                visible: count > 0
                width: parent.width
                height: 220
                // The pictures scroll within the page's margins, not out to the window's edge.
                clip: true
                orientation: ListView.Horizontal
                spacing: VelTheme.unit
                model: page.screenshots
                delegate: CoverImage {
                    required property string modelData
                    objectName: "SubImage"
                    width: 380
                    height: 200
                    source: modelData
                    onFailed: page.OnImageFailed(source)
                }
            }
            Grid {
                columns: 2
                columnSpacing: VelTheme.gap
                rowSpacing: VelTheme.unit
                VelLabel { text: qsTr("Author"); muted: true }
                VelLabel { objectName: "Text_Author"; text: page.author }
                VelLabel { text: qsTr("Publisher"); muted: true }
                VelLabel { objectName: "Text_Company"; text: page.company }
                VelLabel { text: qsTr("Co-author"); muted: true }
                VelLabel { objectName: "Text_CoAuthor"; text: page.coAuthor }
                VelLabel { text: qsTr("Released"); muted: true }
                VelLabel { objectName: "Text_ReleaseDate"; text: page.releaseDate }
                VelLabel { text: qsTr("Languages"); muted: true }
                VelLabel { objectName: "Text_Languages"; text: page.languagesSupported }
            }
            VelLabel {
                objectName: "Text_Introduction"
                width: parent.width
                text: page.introduction
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
        }
    }

    PayBillDialog { anchors.fill: parent; page: page; addCreditPanel: page.addCreditPanel }
    InfoPopup {
        objectName: "Store_InfoPopup"
        visible: page.infoShown
        message: page.infoMessage
        onClosed: page.HideInfoPopUp()
    }
}
