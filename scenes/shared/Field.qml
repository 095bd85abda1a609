import QtQuick
import QtQuick.Controls.Basic as Basic

// A one-line text field with a caption. Enter submits, but not while an input method
// is still composing; a password field can be shown in the clear.
Column {
    id: field
    property alias text: input.text
    property alias placeholderText: input.placeholderText
    property alias input: input
    property string caption: ""
    property bool password: false
    property bool revealed: false
    property string iconName: ""
    signal submitted()

    spacing: Theme.unit
    Accessible.name: caption !== "" ? caption : placeholderText

    function forceInputFocus() { input.forceActiveFocus(); }

    Text {
        visible: field.caption !== ""
        text: field.caption
        textFormat: Text.PlainText
        color: Theme.mutedText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        width: parent.width
        elide: Text.ElideRight
    }

    Basic.TextField {
        id: input
        width: parent.width
        height: Theme.controlHeight
        leftPadding: field.iconName ? Theme.iconSize + Theme.gap : Theme.gap
        rightPadding: field.password ? Theme.iconSize + Theme.gap * 2 : Theme.gap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        color: Theme.text
        placeholderTextColor: Theme.mutedText
        echoMode: field.password && !field.revealed ? TextInput.Password : TextInput.Normal
        selectByMouse: true
        Accessible.name: field.caption !== "" ? field.caption : field.placeholderText
        Keys.onReturnPressed: (event) => { if (inputMethodComposing) event.accepted = false; else field.submitted(); }
        Keys.onEnterPressed: (event) => { if (inputMethodComposing) event.accepted = false; else field.submitted(); }

        background: Rectangle {
            radius: Theme.radius
            color: Theme.surface
            border.width: input.activeFocus ? 5 : 2
            border.color: input.activeFocus ? Theme.primary : Theme.line
        }

        Icon {
            visible: field.iconName !== ""
            name: field.iconName
            color: Theme.mutedText
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap / 1.5
            anchors.verticalCenter: parent.verticalCenter
        }

        Basic.AbstractButton {
            id: reveal
            visible: field.password
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap / 2
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.iconSize + Theme.gap
            height: width
            activeFocusOnTab: false
            Accessible.role: Accessible.Button
            Accessible.name: field.revealed ? qsTr("Hide password") : qsTr("Show password")
            onClicked: field.revealed = !field.revealed
            contentItem: Icon {
                name: field.revealed ? "eyeOff" : "eye"
                color: reveal.down ? Theme.primary : Theme.mutedText
            }
        }
    }
}
