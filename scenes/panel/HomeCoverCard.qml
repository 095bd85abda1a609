pragma ComponentBehavior: Bound
import QtQuick
import "../shared"

// A store cover of a home section: the picture, the title, the author, the price and the
// platforms; a tap opens the store's page.
Item {
    id: card
    property var cover: null
    property bool wide: false
    readonly property bool known: cover !== null && cover.hasStore

    Accessible.role: Accessible.Button
    Accessible.name: known ? cover.title : qsTr("Loading")
    activeFocusOnTab: true
    Keys.onReturnPressed: if (known) cover.GotoStorePanel()
    Keys.onEnterPressed: if (known) cover.GotoStorePanel()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surface
        border.width: card.activeFocus ? 6 : 0
        border.color: Theme.accent
    }

    CoverImage {
        id: picture
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: card.wide ? parent.height : parent.height - info.height
        source: card.cover ? card.cover.imageUrl : ""
        opacity: press.pressed ? 0.8 : 1
    }

    Column {
        id: info
        visible: !card.wide
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        padding: Theme.unit * 2
        spacing: Theme.unit / 2
        Text {
            width: parent.width - parent.padding * 2
            text: card.known ? card.cover.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            font.bold: true
        }
        Text {
            width: parent.width - parent.padding * 2
            text: card.known ? card.cover.author : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.mutedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
        }
        // The price, then the platforms in what room is left: a narrow card elides them.
        Row {
            width: parent.width - parent.padding * 2
            spacing: Theme.unit
            height: Theme.iconSize
            Icon { id: coin; visible: card.known && card.cover.price !== ""; name: "coin"; color: Theme.accent; width: Theme.iconSize * 0.75; height: width; anchors.verticalCenter: parent.verticalCenter }
            Text {
                id: price
                anchors.verticalCenter: parent.verticalCenter
                text: card.known ? card.cover.price : ""
                textFormat: Text.PlainText
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: Theme.smallSize
                font.bold: true
            }
            Text {
                objectName: "Card_Platforms"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, parent.width - (coin.visible ? coin.width + parent.spacing : 0) - price.width - parent.spacing)
                text: card.known ? card.cover.platforms.join("  ") : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.mutedText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.smallSize * 0.8
            }
        }
    }

    MouseArea {
        id: press
        anchors.fill: parent
        enabled: card.known
        onClicked: card.cover.GotoStorePanel()
    }
}
