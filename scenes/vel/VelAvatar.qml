import QtQuick
import Quillo.Vel
import "../shared"

// The signed-in user's avatar in a circle, read again each time it is shown; the
// default avatar is a drawn figure.
Rectangle {
    id: frame
    radius: width / 2
    color: VelTheme.surfaceRaised
    border.width: 4
    border.color: VelTheme.accent
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Your picture")

    Icon {
        objectName: "DefaultAvatar"
        anchors.centerIn: parent
        width: parent.width * 0.55
        height: width
        name: "user"
        color: VelTheme.mutedText
        visible: avatar.usingDefault
    }
    AvatarDisplayManager {
        id: avatar
        objectName: "Profile_AvatarImg"
        anchors.fill: parent
        anchors.margins: frame.border.width
    }
}
