pragma Singleton
import QtQuick

// The Vel launcher's own look: a night-blue stage with gold accents, sizes in layout
// units (the scene is 1170 wide).
QtObject {
    readonly property color background: "#141A2B"
    readonly property color surface: "#1F2740"
    readonly property color surfaceRaised: "#2A3452"
    readonly property color accent: "#F2B84B"
    readonly property color accentText: "#1A1405"
    readonly property color text: "#F4F1EA"
    readonly property color mutedText: "#A3ACC2"
    readonly property color line: "#36405E"
    readonly property color owned: "#7BD389"
    readonly property color danger: "#FF6464"
    readonly property color chip: "#33406A"
    readonly property color scrim: "#B3000000"

    readonly property int unit: 12
    readonly property int gap: 36
    readonly property int margin: 60
    readonly property int radius: 32
    readonly property int topBarHeight: 150
    readonly property int barHeight: 170
    readonly property int cardHeight: 470

    readonly property int titleSize: 72
    readonly property int headingSize: 52
    readonly property int bodySize: 42
    readonly property int smallSize: 34

    readonly property string fontFamily: "Noto Sans"
}
