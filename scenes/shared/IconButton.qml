import QtQuick
import QtQuick.Controls.Basic as Basic

// A round button that shows an icon; its accessible name says what it does.
Basic.AbstractButton {
    id: button
    property string iconName: ""
    property string accessibleName: ""
    property color color: Theme.text
    property bool busy: false

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Keys.onReturnPressed: if (enabled && !busy) clicked()

    background: Rectangle {
        radius: width / 2
        color: button.down ? Theme.surfaceSunken : "transparent"
        border.width: button.visualFocus ? 5 : 0
        border.color: Theme.accent
    }
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            visible: !button.busy
            name: button.iconName
            color: button.enabled ? button.color : Theme.disabled
        }
        Spinner {
            anchors.centerIn: parent
            running: button.busy
            color: Theme.primary
        }
    }
}
