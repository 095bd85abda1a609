import QtQuick
import QtQuick.Controls.Basic as Basic

// A tappable row of a list: an icon, a title and a line below it, and a trailing mark.
Basic.ItemDelegate {
    id: row
    property string iconName: ""
    property string title: ""
    property string subtitle: ""
    property string trailingIcon: "back"

    implicitHeight: Math.max(Theme.controlHeight, column.implicitHeight + Theme.gap)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Keys.onReturnPressed: clicked()

    background: Rectangle {
        color: row.down ? Theme.surfaceSunken : Theme.surface
        border.width: row.visualFocus ? 5 : 0
        border.color: Theme.accent
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.line }
    }

    contentItem: null
    Item {
        anchors.fill: parent
        Icon {
            id: lead
            visible: row.iconName !== ""
            name: row.iconName
            color: Theme.primary
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            id: column
            anchors.left: row.iconName !== "" ? lead.right : parent.left
            anchors.leftMargin: Theme.gap
            anchors.right: trail.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            Text {
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
            }
            Text {
                width: parent.width
                visible: text !== ""
                text: row.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.mutedText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.smallSize
            }
        }
        Icon {
            id: trail
            name: row.trailingIcon
            visible: row.trailingIcon !== ""
            rotation: row.trailingIcon === "back" ? 180 : 0
            color: Theme.mutedText
            width: Theme.iconSize * 0.7
            height: width
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
