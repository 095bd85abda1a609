pragma Singleton
import QtQuick

// The launcher's one look: colours, sizes in layout units (the scene is 1170 wide) and fonts.
QtObject {
    readonly property color background: "#F5F2EC"
    readonly property color surface: "#FFFFFF"
    readonly property color surfaceSunken: "#ECE7DE"
    readonly property color primary: "#1F6F78"
    readonly property color primaryPressed: "#17545B"
    readonly property color primaryText: "#FFFFFF"
    readonly property color accent: "#E07A5F"
    readonly property color text: "#23272B"
    readonly property color mutedText: "#6B7178"
    readonly property color line: "#D9D3C7"
    readonly property color danger: "#B3362B"
    readonly property color success: "#2E7D4F"
    readonly property color disabled: "#B9B4AA"
    readonly property color scrim: "#99000000"
    readonly property color barSelected: "#1F6F78"
    readonly property color barIdle: "#8A8F95"

    readonly property int unit: 12
    readonly property int gap: 36
    readonly property int margin: 72
    readonly property int radius: 28
    readonly property int controlHeight: 136
    readonly property int barHeight: 176
    readonly property int topBarHeight: 160
    readonly property int iconSize: 64

    readonly property int titleSize: 76
    readonly property int headingSize: 56
    readonly property int bodySize: 44
    readonly property int smallSize: 36

    readonly property string fontFamily: "Noto Sans"
}
