pragma ComponentBehavior: Bound
import QtQuick
import "../shared"

// A showcase (a grid of covers, two to a row) or a classify shelf (tabs over a row of
// covers) of the home page.
Column {
    id: shelf
    property var model: null
    readonly property bool classify: model !== null && model.kind === "classify"
    spacing: Theme.gap
    visible: model !== null && model.shown

    Text {
        visible: text !== ""
        x: Theme.margin
        width: shelf.width - Theme.margin * 2
        text: shelf.model ? shelf.model.label : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.headingSize
        font.bold: true
    }

    Flickable {
        visible: shelf.classify
        x: Theme.margin
        width: shelf.width - Theme.margin
        height: Theme.controlHeight * 0.75
        contentWidth: tabs.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: tabs
            spacing: Theme.unit
            Repeater {
                model: shelf.classify ? shelf.model.tabs : []
                delegate: TextButton {
                    required property string modelData
                    objectName: "Tab_" + modelData
                    height: Theme.controlHeight * 0.75
                    text: modelData
                    flat: shelf.model.currentTab !== modelData
                    onClicked: shelf.model.ShowTargetClass(modelData)
                }
            }
        }
    }

    // Showcase: two to a row.
    Grid {
        visible: !shelf.classify
        x: Theme.margin
        columns: 2
        spacing: Theme.gap
        Repeater {
            model: shelf.classify ? [] : shelf.model.covers
            delegate: HomeCoverCard {
                required property var modelData
                width: (shelf.width - Theme.margin * 2 - Theme.gap) / 2
                height: width * 4 / 3 + 200
                cover: modelData
            }
        }
    }

    // Classify: one scrolling row of the chosen tab's covers.
    ListView {
        visible: shelf.classify
        x: Theme.margin
        width: shelf.width - Theme.margin
        height: 504 * 4 / 3 + 200 - 200
        orientation: ListView.Horizontal
        spacing: Theme.gap
        clip: true
        model: shelf.classify ? shelf.model.covers : []
        delegate: HomeCoverCard {
            required property var modelData
            width: 360
            height: ListView.view.height
            cover: modelData
        }
    }
    EmptyLine {
        visible: shelf.classify && shelf.model.covers.length === 0
        width: shelf.width
        text: qsTr("Nothing here yet.")
    }
}
