pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Quillo.Panel
import "../shared"

// The store page of one game: pictures, texts, rating and comments, and the actions that
// follow the game's state for the user (buy, cart, wish list, trial, download, play).
StorePanel {
    id: panel
    objectName: "StorePanel"
    panelDepth: 2
    showBotHUD: false
    focus: visible
    Keys.onEscapePressed: panel.blockBase ? panel.HideBlockBase() : panel.BackToLastPanel()
    // A message takes the keys while it is shown; once it closes they come back to the page,
    // unless the comment form is open for typing.
    onOverlayChanged: if (visible && !infoPopup && !commentPopup) forceActiveFocus()

    readonly property color ratingColor: panel.ratingLevel === "good" ? Theme.success
                                       : panel.ratingLevel === "bad" ? Theme.danger : Theme.mutedText

    Rectangle { anchors.fill: parent; color: Theme.background }

    TopBar {
        id: bar
        width: parent.width
        title: panel.title
        canGoBack: true
        onBack: panel.BackToLastPanel()
        z: 2
    }

    Flickable {
        id: page
        anchors.top: bar.bottom
        anchors.bottom: actions.top
        width: parent.width
        contentHeight: content.implicitHeight + Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: page.width
            spacing: Theme.gap

            CoverImage {
                objectName: "Store_MainImg"
                width: parent.width
                height: Math.round(width * 9 / 16)
                radius: 0
                source: panel.mainImage
            }
            ListView {
                objectName: "Store_Screenshots"
                visible: count > 1
                x: Theme.margin
                width: parent.width - Theme.margin
                height: 180
                orientation: ListView.Horizontal
                spacing: Theme.unit * 2
                clip: true
                model: panel.screenshots
                delegate: CoverImage {
                    id: thumb
                    required property string modelData
                    width: 320
                    height: 180
                    source: modelData
                    opacity: panel.mainImage === modelData ? 1 : 0.6
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Screenshot")
                    MouseArea { anchors.fill: parent; onClicked: panel.ApplyPreview(thumb.modelData) }
                }
            }

            Column {
                x: Theme.margin
                width: parent.width - Theme.margin * 2
                spacing: Theme.unit * 2
                Text {
                    objectName: "Text_GameTitle"
                    width: parent.width
                    text: panel.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleSize
                    font.bold: true
                }
                Text {
                    objectName: "Text_Creator"
                    width: parent.width
                    text: panel.creator
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.mutedText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                }
                Row {
                    spacing: Theme.gap
                    Rectangle {
                        width: rating.implicitWidth + Theme.gap * 2
                        height: Theme.controlHeight * 0.6
                        radius: height / 2
                        color: Theme.surface
                        border.color: panel.ratingColor
                        border.width: 3
                        Text {
                            id: rating
                            objectName: "Text_Rating"
                            anchors.centerIn: parent
                            text: panel.rating
                            textFormat: Text.PlainText
                            color: panel.ratingColor
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodySize
                            font.bold: true
                            Accessible.name: qsTr("Rating %1").arg(text)
                        }
                    }
                    Basic.AbstractButton {
                        objectName: "Button_Languages"
                        height: Theme.controlHeight * 0.6
                        width: languages.implicitWidth + Theme.gap
                        Accessible.name: qsTr("Languages: %1").arg(panel.languageSummary)
                        onClicked: panel.ShowSupportedLan()
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.unit
                            Icon { name: "globe"; color: Theme.primary; width: Theme.iconSize * 0.75; height: width; anchors.verticalCenter: parent.verticalCenter }
                            Text {
                                id: languages
                                anchors.verticalCenter: parent.verticalCenter
                                text: panel.languageSummary
                                textFormat: Text.PlainText
                                color: Theme.primary
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.smallSize
                            }
                        }
                    }
                }
                Flow {
                    width: parent.width
                    spacing: Theme.unit
                    Repeater {
                        model: panel.labels
                        delegate: Rectangle {
                            required property string modelData
                            width: chip.implicitWidth + Theme.gap
                            height: chip.implicitHeight + Theme.unit
                            radius: height / 2
                            color: Theme.surfaceSunken
                            Text {
                                id: chip
                                anchors.centerIn: parent
                                text: parent.modelData
                                textFormat: Text.PlainText
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.smallSize
                            }
                        }
                    }
                }
                Text {
                    objectName: "Text_IntroContent"
                    width: parent.width
                    text: panel.introduction
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    lineHeight: 1.2
                }

                Text {
                    topPadding: Theme.gap
                    text: qsTr("Comments")
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.headingSize
                    font.bold: true
                }
                Repeater {
                    model: panel.comments
                    delegate: StoreCommentRow {
                        required property var modelData
                        width: parent.width
                        comment: modelData
                    }
                }
                EmptyLine {
                    visible: panel.comments.length === 0
                    width: parent.width
                    text: qsTr("No comments yet.")
                }
            }
        }
    }

    StoreActionBar {
        id: actions
        page: panel
        anchors.bottom: parent.bottom
        width: parent.width
    }

    StoreOverlays { page: panel; anchors.fill: parent }
}
