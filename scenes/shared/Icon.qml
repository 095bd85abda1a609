import QtQuick

// The launcher's icons, our own strokes on a 24-unit grid, drawn once at the item's size.
Item {
    id: icon
    property string name: ""
    property color color: Theme.text
    property real strokeWidth: 2
    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize

    readonly property var paths: ({
        "home": "M 3 11 L 12 3 L 21 11 M 5 9.5 L 5 21 L 10 21 L 10 15 L 14 15 L 14 21 L 19 21 L 19 9.5",
        "search": "M 10.5 3.5 A 7 7 0 1 1 10.49 3.5 M 15.5 15.5 L 21 21",
        "cart": "M 2 4 L 5 4 L 7.5 15 L 18.5 15 L 21 7 L 6 7 M 9 19.5 A 1.5 1.5 0 1 1 8.99 19.5 M 17 19.5 A 1.5 1.5 0 1 1 16.99 19.5",
        "news": "M 4 4 L 17 4 L 17 20 L 6 20 A 2 2 0 0 1 4 18 Z M 17 8 L 20 8 L 20 18 A 2 2 0 0 1 18 20 M 7 8 L 14 8 M 7 12 L 14 12 M 7 16 L 12 16",
        "user": "M 12 4 A 4 4 0 1 1 11.99 4 M 4 21 C 4 15.5 8 13.5 12 13.5 C 16 13.5 20 15.5 20 21",
        "back": "M 15 4 L 7 12 L 15 20",
        "close": "M 5 5 L 19 19 M 19 5 L 5 19",
        "coin": "M 12 3 A 9 9 0 1 1 11.99 3 M 14.5 8.5 C 13.5 7.5 9 7.5 9 10 C 9 12.5 15 11.5 15 14 C 15 16.5 10.5 16.5 9.5 15.5 M 12 6 L 12 18",
        "globe": "M 12 3 A 9 9 0 1 1 11.99 3 M 3 12 L 21 12 M 12 3 C 8 7 8 17 12 21 C 16 17 16 7 12 3",
        "copy": "M 8 8 L 20 8 L 20 20 L 8 20 Z M 16 8 L 16 4 L 4 4 L 4 16 L 8 16",
        "heart": "M 12 20 C 5 15 3 12 3 8.5 C 3 5.5 5.5 4 7.5 4 C 9.5 4 11 5.5 12 7 C 13 5.5 14.5 4 16.5 4 C 18.5 4 21 5.5 21 8.5 C 21 12 19 15 12 20 Z",
        "download": "M 12 3 L 12 15 M 7 10 L 12 15 L 17 10 M 4 19 L 20 19",
        "play": "M 7 4 L 19 12 L 7 20 Z",
        "card": "M 3 6 L 21 6 L 21 18 L 3 18 Z M 3 10 L 21 10 M 6 14.5 L 10 14.5",
        "lock": "M 6 11 L 18 11 L 18 20 L 6 20 Z M 8.5 11 L 8.5 8 A 3.5 3.5 0 0 1 15.5 8 L 15.5 11",
        "mail": "M 3 6 L 21 6 L 21 18 L 3 18 Z M 3 6 L 12 13 L 21 6",
        "check": "M 5 12.5 L 10 17.5 L 19 7",
        "box": "M 4 4 L 20 4 L 20 20 L 4 20 Z",
        "boxChecked": "M 4 4 L 20 4 L 20 20 L 4 20 Z M 7.5 12.5 L 10.5 15.5 L 16.5 8.5",
        "history": "M 4 12 A 8 8 0 1 0 6.5 6.2 M 4 4 L 4 8.5 L 8.5 8.5 M 12 8 L 12 12 L 15 14",
        "eye": "M 2 12 C 5 6.5 9 5 12 5 C 15 5 19 6.5 22 12 C 19 17.5 15 19 12 19 C 9 19 5 17.5 2 12 Z M 12 9 A 3 3 0 1 1 11.99 9",
        "eyeOff": "M 2 12 C 5 6.5 9 5 12 5 C 15 5 19 6.5 22 12 C 19 17.5 15 19 12 19 C 9 19 5 17.5 2 12 Z M 4 20 L 20 4",
        "edit": "M 4 20 L 4 16 L 15 5 L 19 9 L 8 20 Z M 13 7 L 17 11"
    })

    Canvas {
        id: canvas
        anchors.fill: parent
        renderStrategy: Canvas.Cooperative
        onAvailableChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const path = icon.paths[icon.name];
            if (!path || width <= 0 || height <= 0) return;
            ctx.scale(width / 24, height / 24);
            ctx.lineWidth = icon.strokeWidth;
            ctx.lineCap = "round";
            ctx.lineJoin = "round";
            ctx.strokeStyle = icon.color;
            ctx.path = path;
            ctx.stroke();
        }
    }
    onNameChanged: canvas.requestPaint()
    onColorChanged: canvas.requestPaint()
}
