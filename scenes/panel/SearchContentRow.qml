pragma ComponentBehavior: Bound
import QtQuick
import "../shared"

// One store of the search results, the cart or the collection: cover, name, introduction,
// labels, price, its one action and the progress of its download.
Rectangle {
    id: row
    property var entry: null
    height: 460
    radius: Theme.radius
    color: press.pressed ? Theme.surfaceSunken : Theme.surface
    Accessible.role: Accessible.Button
    Accessible.name: entry ? entry.title : ""

    MouseArea { id: press; anchors.fill: parent; onClicked: row.entry.GotoStorePanel() }

    IconButton {
        id: mark
        objectName: "Toggle_Selected"
        visible: row.entry !== null && row.entry.selectable
        anchors.left: parent.left
        anchors.leftMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        iconName: row.entry && row.entry.selected ? "boxChecked" : "box"
        color: row.entry && row.entry.selected ? Theme.primary : Theme.mutedText
        accessibleName: row.entry && row.entry.selected ? qsTr("Selected") : qsTr("Select")
        onClicked: row.entry.ToggleSelected()
    }
    CoverImage {
        id: cover
        objectName: "Row_Cover"
        anchors.left: mark.visible ? mark.right : parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 288
        height: 384
        source: row.entry ? row.entry.imageUrl : ""
        Rectangle {
            // The part still to come, over the cover while the package downloads.
            visible: row.entry !== null && row.entry.downloading
            anchors.top: parent.top
            width: parent.width
            height: parent.height * (1 - (row.entry ? row.entry.progress : 0))
            color: Theme.scrim
            radius: Theme.radius
        }
        Text {
            visible: row.entry !== null && row.entry.downloading
            anchors.centerIn: parent
            text: row.entry ? row.entry.progressText : ""
            textFormat: Text.PlainText
            color: Theme.primaryText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            font.bold: true
        }
    }
    IconButton {
        id: remove
        objectName: "Button_Row_remove"
        visible: row.entry !== null && row.entry.removable
        anchors.right: parent.right
        anchors.rightMargin: Theme.unit
        anchors.top: cover.top
        iconName: "close"
        color: Theme.mutedText
        accessibleName: qsTr("Remove from cart")
        onClicked: row.entry.DelCartStore()
    }
    Column {
        anchors.left: cover.right
        anchors.leftMargin: Theme.gap
        anchors.right: remove.visible ? remove.left : parent.right
        anchors.rightMargin: Theme.gap
        anchors.top: cover.top
        spacing: Theme.unit
        Text {
            id: name
            width: parent.width
            text: row.entry ? row.entry.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 2
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            font.bold: true
        }
        Text {
            width: parent.width
            text: row.entry ? row.entry.introduction : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            // A name on two lines leaves room for one line here, so the labels keep clear of the price.
            maximumLineCount: name.lineCount > 1 ? 1 : 2
            wrapMode: Text.Wrap
            color: Theme.mutedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
        }
        Flow {
            width: parent.width
            height: Math.min(implicitHeight, 60)
            clip: true
            spacing: Theme.unit
            Repeater {
                model: row.entry ? row.entry.labels : []
                delegate: Rectangle {
                    id: chip
                    required property string modelData
                    required property int index
                    readonly property var tints: [Theme.primary, Theme.accent, Theme.success]
                    width: chipText.implicitWidth + Theme.gap
                    height: 56
                    radius: 28
                    color: "transparent"
                    border.color: tints[index % 3]
                    border.width: 2
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Search %1").arg(modelData)
                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        text: chip.modelData
                        textFormat: Text.PlainText
                        color: chip.tints[chip.index % 3]
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.smallSize * 0.85
                    }
                    MouseArea { anchors.fill: parent; onClicked: row.entry.SearchLabel(chip.modelData) }
                }
            }
        }
    }
    MessageLine {
        objectName: "Row_Failure"
        anchors.left: cover.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.bottom: actions.top
        horizontalAlignment: Text.AlignRight
        text: row.entry ? row.entry.failure : ""
    }
    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.unit * 2
        spacing: Theme.gap
        Text {
            id: price
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: row.entry ? row.entry.price : ""
            textFormat: Text.PlainText
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            font.bold: true
        }
        TextButton {
            objectName: "Button_Row_trial"
            visible: row.entry !== null && row.entry.trialPlayable
            enabled: row.entry !== null && !row.entry.downloading
            flat: true
            iconName: "play"
            text: qsTr("Play trial")
            onClicked: row.entry.LaunchGame(true)
        }
        TextButton {
            objectName: "Button_Row_" + (row.entry ? row.entry.action : "")
            visible: row.entry !== null && row.entry.action !== ""
            // A long label elides rather than push the price over the cover.
            width: Math.min(implicitWidth, row.width - cover.x - cover.width - Theme.gap * 3 - (price.visible ? price.width : 0))
            // A download waits for the package's address.
            enabled: row.entry !== null && !row.entry.downloading && (row.entry.action !== "save" || row.entry.canDownload)
            flat: row.entry !== null && row.entry.action !== "play"
            iconName: !row.entry ? "" : row.entry.action === "play" ? "play" : row.entry.action === "save" ? "download" : "cart"
            text: !row.entry ? "" : row.entry.action === "play" ? qsTr("Play")
                : row.entry.action === "save" ? qsTr("Download")
                : row.entry.action === "cart" ? qsTr("Add to cart") : qsTr("In cart")
            onClicked: {
                const action = row.entry.action;
                if (action === "play") row.entry.LaunchGame(false);
                else if (action === "save") row.entry.SaveGame();
                else if (action === "cart") row.entry.AddCartStore();
                else row.entry.GotoCartPanel();
            }
        }
    }
}
