import QtQuick

// A busy mark: an arc that turns while `running`. It draws nothing while stopped. It turns
// in eighths, eight a second: a wait may last minutes, and turning at the display's rate
// would draw the whole window sixty times a second for all that time.
Item {
    id: spinner
    property bool running: true
    property color color: Theme.primaryText
    implicitWidth: 56
    implicitHeight: 56
    visible: running

    Canvas {
        id: arc
        anchors.fill: parent
        renderStrategy: Canvas.Cooperative
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            ctx.lineWidth = width / 8;
            ctx.lineCap = "round";
            ctx.strokeStyle = spinner.color;
            ctx.beginPath();
            ctx.arc(width / 2, height / 2, width / 2 - ctx.lineWidth, 0, Math.PI * 1.4);
            ctx.stroke();
        }
    }
    Timer {
        interval: 125
        repeat: true
        running: spinner.running && spinner.visible
        onTriggered: arc.rotation = (arc.rotation + 45) % 360
    }
}
