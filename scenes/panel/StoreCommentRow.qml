pragma ComponentBehavior: Bound
import QtQuick
import "../shared"

// A comment on the store page: the writer, the thumb and the text.
Rectangle {
    id: row
    property var comment: null
    height: body.implicitHeight + Theme.gap * 2
    radius: Theme.radius
    color: comment && comment.own ? Theme.surfaceSunken : Theme.surface
    Accessible.role: Accessible.StaticText
    Accessible.name: comment ? comment.nickname + ": " + comment.text : ""

    Rectangle {
        id: face
        x: Theme.gap
        y: Theme.gap
        width: 96
        height: 96
        radius: 48
        color: Theme.surfaceSunken
        clip: true
        Icon { anchors.centerIn: parent; name: "user"; color: Theme.mutedText; visible: !avatar.loaded }
        CoverImage { id: avatar; anchors.fill: parent; radius: 48; source: row.comment ? row.comment.avatarUrl : ""; visible: loaded }
    }
    Column {
        id: body
        anchors.left: face.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: Theme.gap
        spacing: Theme.unit
        Row {
            spacing: Theme.unit
            width: parent.width
            Text {
                width: Math.min(implicitWidth, parent.width - thumb.width - Theme.unit)
                text: row.comment ? row.comment.nickname : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                font.bold: true
            }
            Icon {
                id: thumb
                visible: row.comment !== null && (row.comment.vote === 1 || row.comment.vote === -1)
                name: row.comment && row.comment.vote === 1 ? "heart" : "close"
                color: row.comment && row.comment.vote === 1 ? Theme.success : Theme.danger
                width: Theme.iconSize * 0.75
                height: width
                Accessible.name: row.comment && row.comment.vote === 1 ? qsTr("Thumb up") : qsTr("Thumb down")
            }
        }
        Text {
            width: parent.width
            text: row.comment ? row.comment.text : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
        }
    }
}
