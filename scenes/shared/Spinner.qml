import QtQuick
import Quillo.Shared

// A busy mark: an arc that turns while `running`. It draws nothing while stopped. It turns
// in steps (StepTurn), since a wait may last minutes.
Item {
    id: spinner
    property bool running: true
    property color color: Theme.primaryText
    implicitWidth: 56
    implicitHeight: 56
    visible: running

    StepTurn {
        anchors.fill: parent
        running: spinner.running && spinner.visible
        Canvas {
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
    }
}
