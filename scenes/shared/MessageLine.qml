import QtQuick

// A line of text under a form: an error, or a notice when `good`. Empty, it takes no room.
Text {
    property bool good: false
    visible: text !== ""
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: good ? Theme.success : Theme.danger
    font.family: Theme.fontFamily
    font.pixelSize: Theme.smallSize
    horizontalAlignment: Text.AlignHCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
