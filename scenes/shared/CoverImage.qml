import QtQuick

// A picture from the network or the package, decoded off the main thread at the size it
// is shown, cropped to fill its frame; a quiet placeholder shows until it has loaded and
// when it cannot be (`failed` then tells the screen).
Item {
    id: cover
    property url source
    signal failed()
    property real radius: Theme.radius
    property string placeholderIcon: "play"
    readonly property bool loaded: picture.status === Image.Ready

    Rectangle {
        anchors.fill: parent
        radius: cover.radius
        color: Theme.surfaceSunken
        visible: !cover.loaded
        Icon {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) / 3
            height: width
            name: cover.placeholderIcon
            color: Theme.line
        }
    }

    Image {
        id: picture
        anchors.fill: parent
        source: cover.source
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        visible: cover.loaded
        smooth: true
        onStatusChanged: if (status === Image.Error) cover.failed()
    }
    // Decoded at the size shown, not at the size sent.
    function fitDecodeSize() { picture.sourceSize = Qt.size(Math.ceil(cover.width), Math.ceil(cover.height)); }
    onWidthChanged: fitDecodeSize()
    onHeightChanged: fitDecodeSize()
    Component.onCompleted: fitDecodeSize()
}
