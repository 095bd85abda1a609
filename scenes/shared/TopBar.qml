import QtQuick

// The title of a screen, with a back button when the screen has somewhere to go back to.
Rectangle {
    id: bar
    property string title: ""
    property bool canGoBack: false
    signal back()

    height: Theme.topBarHeight
    color: Theme.surface
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.line }

    IconButton {
        id: backButton
        objectName: "Button_Back"
        visible: bar.canGoBack
        iconName: "back"
        accessibleName: qsTr("Back")
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        onClicked: bar.back()
    }
    Text {
        anchors.left: bar.canGoBack ? backButton.right : parent.left
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.headingSize
        font.bold: true
    }
}
