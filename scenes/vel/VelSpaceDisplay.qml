import QtQuick
import Quillo.Vel
import "../shared"

// How much storage the downloaded games take against the free storage: a bar and two
// lines, worked out when the display is made.
SpaceDisplayManager {
    id: space
    objectName: "SpaceDisplay"
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("Storage") + " " + space.totalSpaceUsageText + " " + space.spaceSufficiencyText

    Column {
        id: column
        width: parent.width
        spacing: VelTheme.unit
        Row {
            width: parent.width
            spacing: VelTheme.unit
            Icon { id: disk; name: "download"; color: VelTheme.mutedText; width: 48; height: 48; anchors.verticalCenter: parent.verticalCenter }
            VelLabel {
                objectName: "Text_TotalSpaceUsage"
                width: parent.width - disk.width - sufficiency.width - VelTheme.unit * 2
                anchors.verticalCenter: parent.verticalCenter
                text: space.totalSpaceUsageText
                muted: true
                font.pixelSize: VelTheme.smallSize
            }
            VelLabel {
                id: sufficiency
                objectName: "Text_SpaceSufficiency"
                anchors.verticalCenter: parent.verticalCenter
                text: space.spaceSufficiencyText
                color: space.sufficient ? VelTheme.owned : VelTheme.danger
                font.pixelSize: VelTheme.smallSize
                font.bold: true
            }
        }
        Rectangle {
            objectName: "ProgressBar"
            width: parent.width
            height: 28
            radius: 14
            color: VelTheme.surfaceRaised
            Rectangle {
                width: Math.max(parent.height, parent.width * space.fill)
                visible: space.fill > 0
                height: parent.height
                radius: 14
                color: space.full ? VelTheme.danger : VelTheme.accent
            }
        }
    }
}
