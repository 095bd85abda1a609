pragma ComponentBehavior: Bound
import QtQuick
import Quillo.Shared

// The launcher's languages as a sheet over the screen; a tap outside or Escape closes it.
LanguageOptionPopup {
    id: popup
    anchors.fill: parent
    z: 150
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Language")
    Keys.onEscapePressed: popup.Hide()
    onVisibleChanged: if (visible) sheet.forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent; onClicked: popup.Hide() }
    }

    Rectangle {
        id: sheet
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.min(parent.height * 0.8, list.contentHeight + Theme.margin * 2 + heading.height)
        radius: Theme.radius
        color: Theme.surface
        focus: true
        Keys.onEscapePressed: popup.Hide()
        MouseArea { anchors.fill: parent }

        Text {
            id: heading
            anchors.top: parent.top
            anchors.topMargin: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Language")
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.headingSize
            font.bold: true
            color: Theme.text
        }

        Flickable {
            id: list
            anchors.top: heading.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            width: parent.width
            clip: true
            contentHeight: options.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            // Thirteen rows at most: made at once, so the keyboard reaches every one.
            Column {
                id: options
                width: list.width
                Repeater {
                    model: popup.titles
                    delegate: ListRow {
                        required property int index
                        required property string modelData
                        objectName: "Option_" + popup.isos[index]
                        width: options.width
                        iconName: "globe"
                        title: modelData
                        trailingIcon: ""
                        onClicked: popup.ApplyLanguage(title)
                    }
                }
            }
        }
    }
}
