pragma ComponentBehavior: Bound
import QtQuick
import "../shared"

// The news of the home page: category buttons over the rows of articles.
Column {
    id: news
    property var model: null
    spacing: Theme.unit
    visible: model !== null && model.shown

    Text {
        x: Theme.margin
        width: news.width - Theme.margin * 2
        text: news.model ? news.model.label : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.headingSize
        font.bold: true
    }
    Row {
        x: Theme.margin
        spacing: Theme.unit
        Repeater {
            model: news.model ? news.model.categories : []
            delegate: TextButton {
                required property string modelData
                height: Theme.controlHeight * 0.75
                text: modelData
                flat: news.model.currentCategory !== modelData
                onClicked: news.model.ShowTargetCategory(modelData)
            }
        }
    }
    Repeater {
        model: news.model ? news.model.rows : []
        delegate: Rectangle {
            id: row
            required property var modelData
            x: Theme.margin
            width: news.width - Theme.margin * 2
            height: Theme.controlHeight * 1.4
            radius: Theme.radius / 2
            color: rowPress.pressed ? Theme.surfaceSunken : (modelData.dark ? Theme.surface : Theme.background)
            Accessible.role: Accessible.Link
            Accessible.name: modelData.title
            Column {
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.gap
                width: parent.width - Theme.gap * 2
                Text {
                    width: parent.width
                    text: row.modelData.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                }
                Text {
                    width: parent.width
                    objectName: "Log_RowDetail"
                    // Where the page did not open, the row says so in place of its date.
                    text: row.modelData.openFailure !== "" ? row.modelData.openFailure
                        : row.modelData.category + "  ·  " + row.modelData.date
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: row.modelData.openFailure !== "" ? Theme.danger : Theme.mutedText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.smallSize
                }
            }
            MouseArea { id: rowPress; anchors.fill: parent; onClicked: row.modelData.OpenArticle() }
        }
    }
}
