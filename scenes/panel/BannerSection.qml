pragma ComponentBehavior: Bound
import QtQuick
import "../shared"

// A banner or a carousel of the home page: wide covers paged one at a time, with dots
// and, for the banner, previous and next buttons.
Column {
    id: strip
    property var model: null
    spacing: Theme.unit
    visible: model !== null && model.shown && model.covers.length > 0

    ListView {
        id: pages
        objectName: "Section_" + (strip.model ? strip.model.kind : "")
        width: strip.width
        height: Math.round(strip.width * 360 / 1170)
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 300
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: strip.model ? strip.model.covers : []
        currentIndex: strip.model ? strip.model.pageIndex : 0
        onCurrentIndexChanged: if (strip.model && strip.model.pageIndex !== currentIndex) strip.model.pageIndex = currentIndex
        delegate: HomeCoverCard {
            required property var modelData
            width: pages.width
            height: pages.height
            wide: true
            cover: modelData
        }

        IconButton {
            visible: strip.model !== null && strip.model.kind === "banner" && pages.count > 1
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            iconName: "back"
            accessibleName: qsTr("Previous")
            onClicked: strip.model.GotoPrevPage()
        }
        IconButton {
            visible: strip.model !== null && strip.model.kind === "banner" && pages.count > 1
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            iconName: "back"
            rotation: 180
            accessibleName: qsTr("Next")
            onClicked: strip.model.GotoNextPage()
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.unit * 2
        Repeater {
            model: pages.count
            delegate: Rectangle {
                required property int index
                width: index === pages.currentIndex ? 40 : 20
                height: 20
                radius: 10
                color: index === pages.currentIndex ? Theme.primary : Theme.line
            }
        }
    }
}
