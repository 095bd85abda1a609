import QtQuick
import Quillo.Shared

// Offers the device's language when none has been chosen yet.
LanguageReminder {
    id: reminder
    anchors.fill: parent
    z: 140
    Accessible.role: Accessible.Dialog
    Accessible.name: reminder.label

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    MouseArea { anchors.fill: parent; onClicked: reminder.Dismiss() }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - Theme.margin * 2
        height: content.implicitHeight + Theme.margin * 2
        radius: Theme.radius
        color: Theme.surface
        MouseArea { anchors.fill: parent }
        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - Theme.margin * 2
            spacing: Theme.gap
            Icon { name: "globe"; color: Theme.primary; anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: 120 }
            Text {
                objectName: "Reminder_Label"
                width: parent.width
                text: reminder.label
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
            }
            TextButton {
                objectName: "Reminder_Confirm"
                width: parent.width
                text: reminder.buttonLabel
                onClicked: reminder.Confirm()
            }
            TextButton {
                objectName: "Reminder_Dismiss"
                width: parent.width
                flat: true
                text: reminder.dismissLabel
                onClicked: reminder.Dismiss()
            }
        }
    }
}
