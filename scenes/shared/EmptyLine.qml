import QtQuick

// What an empty list says instead of its rows.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    color: Theme.mutedText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    topPadding: Theme.margin
    bottomPadding: Theme.margin
}
