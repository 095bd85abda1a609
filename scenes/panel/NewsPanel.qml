pragma ComponentBehavior: Bound
import QtQuick
import Quillo.Panel
import "../shared"

// The news search: the keywords, then one row per article found.
NewsPanel {
    id: panel
    objectName: "NewsPanel"
    panelDepth: 0
    showBotHUD: true
    keywordInput: keywords

    Rectangle { anchors.fill: parent; color: Theme.background }
    TopBar { id: bar; width: parent.width; title: qsTr("News") }

    Field {
        id: keywords
        objectName: "InputField_NewsKeyword"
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
        objectName: "News_Results"
        anchors.top: keywords.bottom
        anchors.topMargin: Theme.gap
        anchors.bottom: parent.bottom
        x: Theme.margin
        width: parent.width - Theme.margin * 2
        spacing: Theme.unit * 2
        clip: true
        model: panel.results
        delegate: Rectangle {
            id: article
            objectName: "News_Row"
            required property var modelData
            width: ListView.view.width
            height: column.implicitHeight + Theme.gap * 2
            radius: Theme.radius
            color: articlePress.pressed ? Theme.surfaceSunken : Theme.surface
            Accessible.role: Accessible.Link
            Accessible.name: modelData.title
            Column {
                id: column
                x: Theme.gap
                y: Theme.gap
                width: parent.width - Theme.gap * 2
                spacing: Theme.unit
                Text { width: parent.width; text: article.modelData.title; textFormat: Text.PlainText; wrapMode: Text.Wrap; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodySize; font.bold: true }
                Text { width: parent.width; text: article.modelData.date; textFormat: Text.PlainText; color: Theme.mutedText; font.family: Theme.fontFamily; font.pixelSize: Theme.smallSize }
                Text { width: parent.width; text: article.modelData.description; textFormat: Text.PlainText; wrapMode: Text.Wrap; maximumLineCount: 3; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.smallSize }
                MessageLine { objectName: "News_OpenFailure"; width: parent.width; text: article.modelData.openFailure }
            }
            MouseArea { id: articlePress; anchors.fill: parent; onClicked: article.modelData.OpenArticle() }
        }
    }

    Item {
        anchors.top: results.top
        x: results.x
        width: results.width
        height: panel.searching || results.count === 0 ? Theme.controlHeight * 2 : 0
        Spinner { anchors.centerIn: parent; running: panel.searching }
        EmptyLine {
            objectName: "News_Empty"
            visible: !panel.searching && results.count === 0
            width: parent.width
            text: panel.failed ? qsTr("The store cannot be reached. Try again in a moment.")
                : panel.searched ? qsTr("No news matches these words.") : qsTr("Search the store's news.")
        }
    }
}
