import QtQuick

// A message over a dimmed screen, closed by its button, by a tap outside, or by Escape.
Rectangle {
    id: popup
    property string message: ""
    property string buttonText: qsTr("OK")
    property bool busy: false
    signal closed()

    anchors.fill: parent
    color: Theme.scrim
    z: 100
    Accessible.role: Accessible.Dialog
    Accessible.name: message
    Keys.onEscapePressed: popup.closed()
    onVisibleChanged: if (visible) box.forceActiveFocus()

    MouseArea { anchors.fill: parent; onClicked: if (!popup.busy) popup.closed() }

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: parent.width - Theme.margin * 2
        height: content.implicitHeight + Theme.margin * 2
        radius: Theme.radius
        color: Theme.surface
        focus: true
        Keys.onEscapePressed: popup.closed()
        MouseArea { anchors.fill: parent }
        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - Theme.margin * 2
            spacing: Theme.gap
            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
                running: popup.busy
                color: Theme.primary
                width: 96
                height: 96
            }
            Text {
                objectName: "InfoPopup_Message"
                width: parent.width
                text: popup.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
            }
            TextButton {
                objectName: "InfoPopup_Button"
                width: parent.width
                text: popup.buttonText
                onClicked: popup.closed()
            }
        }
    }
}
