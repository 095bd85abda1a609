import QtQuick
import QtQuick.Controls.Basic as Basic

// A button with a text: filled (the main action) or flat. It shows when it is pressed,
// disabled or busy; a busy button takes no clicks.
Basic.AbstractButton {
    id: button
    property bool busy: false
    property bool flat: false
    property bool danger: false
    property string iconName: ""

    implicitWidth: Math.max(Theme.controlHeight * 2, label.implicitWidth + Theme.gap * 2 + (iconName ? Theme.iconSize + Theme.unit : 0))
    implicitHeight: Theme.controlHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: if (!busy && enabled) clicked()
    Keys.onEnterPressed: if (!busy && enabled) clicked()

    readonly property color fill: !enabled ? Theme.disabled : (danger ? Theme.danger : (down ? Theme.primaryPressed : Theme.primary))
    readonly property color ink: flat ? (enabled ? (danger ? Theme.danger : Theme.primary) : Theme.disabled) : Theme.primaryText


    background: Rectangle {
        radius: Theme.radius
        color: button.flat ? (button.down ? Theme.surfaceSunken : "transparent") : button.fill
        border.width: button.visualFocus ? 6 : 0
        border.color: Theme.accent
    }

    Item {
        anchors.fill: parent
        Row {
            anchors.centerIn: parent
            spacing: Theme.unit
            visible: !button.busy
            Icon {
                visible: button.iconName !== ""
                name: button.iconName
                color: button.ink
                width: Theme.iconSize
                height: Theme.iconSize
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: label
                text: button.text
                textFormat: Text.PlainText
                color: button.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                font.bold: !button.flat
                // A label too long for its button shrinks a little before it elides.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(Theme.bodySize * 0.75)
                elide: Text.ElideRight
                width: Math.min(implicitWidth, button.width - Theme.gap * 2 - (button.iconName ? Theme.iconSize + Theme.unit : 0))
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Spinner {
            anchors.centerIn: parent
            running: button.busy
            color: button.ink
        }
    }
}
