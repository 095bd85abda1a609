import QtQuick

// A label chip of a store.
Rectangle {
    property alias text: label.text
    height: label.implicitHeight + VelTheme.unit * 2
    width: label.implicitWidth + VelTheme.unit * 4
    radius: height / 2
    color: VelTheme.chip
    VelLabel { id: label; objectName: "Text_Tag"; anchors.centerIn: parent; font.pixelSize: VelTheme.smallSize }
}
