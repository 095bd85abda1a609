pragma ComponentBehavior: Bound
import QtQuick
import Quillo.Panel
import "../shared"

// The catalogue search: the keywords, then one row per game found.
SearchPanel {
    id: panel
    objectName: "SearchPanel"
    panelDepth: 0
    showBotHUD: true
    keywordInput: keywords

    Rectangle { anchors.fill: parent; color: Theme.background }
    TopBar { id: bar; width: parent.width; title: qsTr("Search") }

    Field {
        id: keywords
        objectName: "InputField_SearchKeyword"
        anchors.top: bar.bottom
        anchors.topMargin: Theme.gap
        x: Theme.margin
        width: parent.width - Theme.margin * 2
        caption: qsTr("Keywords")
        iconName: "search"
        onSubmitted: panel.OnSubmit()
    }

    ListView {
        id: results
        objectName: "Search_Results"
        anchors.top: keywords.bottom
        anchors.topMargin: Theme.gap
        anchors.bottom: parent.bottom
        x: Theme.margin
        width: parent.width - Theme.margin * 2
        spacing: Theme.gap
        clip: true
        cacheBuffer: 720
        reuseItems: true
        model: panel.results
        delegate: SearchContentRow {
            required property var modelData
            width: ListView.view.width
            entry: modelData
        }
    }

    Item {
        anchors.top: results.top
        x: results.x
        width: results.width
        height: panel.searching || results.count === 0 ? Theme.controlHeight * 2 : 0
        Spinner { anchors.centerIn: parent; running: panel.searching }
        EmptyLine {
            objectName: "Search_Empty"
            visible: !panel.searching && results.count === 0
            width: parent.width
            text: panel.failed ? qsTr("The store cannot be reached. Try again in a moment.")
                : panel.searched ? qsTr("No games match these words.") : qsTr("Type a few words and press Enter.")
        }
    }
}
