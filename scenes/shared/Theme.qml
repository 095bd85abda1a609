pragma Singleton
import QtQuick

// The launcher's look: colours, sizes in layout units (the scene is 1170 wide) and fonts.
// The Vel scene sets `vel`, and the shared controls take on its night-blue and gold.
QtObject {
    property bool vel: false

    readonly property color background: vel ? "#141A2B" : "#F5F2EC"
    readonly property color surface: vel ? "#1F2740" : "#FFFFFF"
    readonly property color surfaceSunken: vel ? "#2A3452" : "#ECE7DE"
    readonly property color primary: vel ? "#F2B84B" : "#1F6F78"
    readonly property color primaryPressed: vel ? "#C9922E" : "#17545B"
    readonly property color primaryText: vel ? "#1A1405" : "#FFFFFF"
    readonly property color accent: vel ? "#F4F1EA" : "#E07A5F"
    readonly property color text: vel ? "#F4F1EA" : "#23272B"
    readonly property color mutedText: vel ? "#A3ACC2" : "#6B7178"
    readonly property color line: vel ? "#36405E" : "#D9D3C7"
    readonly property color danger: vel ? "#FF6464" : "#B3362B"
    readonly property color success: vel ? "#7BD389" : "#2E7D4F"
    readonly property color disabled: vel ? "#4A5270" : "#B9B4AA"
    readonly property color scrim: vel ? "#B3000000" : "#99000000"
    readonly property color barSelected: vel ? "#F2B84B" : "#1F6F78"
    readonly property color barIdle: vel ? "#A3ACC2" : "#8A8F95"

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
