import QtQuick

// A line of plain text in the Vel look; server texts are never markup.
Text {
    property bool muted: false
    textFormat: Text.PlainText
    color: muted ? VelTheme.mutedText : VelTheme.text
    font.family: VelTheme.fontFamily
    font.pixelSize: VelTheme.bodySize
    elide: Text.ElideRight
}
