pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic

// The sign-up's drop-down of countries by their own names, in the launcher's look.
Basic.ComboBox {
    id: box
    height: Theme.controlHeight
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    Accessible.name: qsTr("Country")
    displayText: currentIndex < 0 ? qsTr("Country") : currentText
    background: Rectangle {
        radius: Theme.radius
        color: box.down ? Theme.surfaceSunken : Theme.surface
        border.width: box.activeFocus ? 5 : 2
        border.color: box.activeFocus ? Theme.primary : Theme.line
    }
    contentItem: Text {
        leftPadding: Theme.gap
        rightPadding: box.indicator.width + Theme.unit
        text: box.displayText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font: box.font
        color: box.currentIndex < 0 ? Theme.mutedText : Theme.text
    }
    indicator: Icon {
        x: box.width - width - Theme.gap
        y: (box.height - height) / 2
        name: "back"
        rotation: -90
        color: Theme.mutedText
    }
    popup.background: Rectangle { radius: Theme.radius; color: Theme.surface; border.width: 2; border.color: Theme.line }
    // The list opens on the window's overlay, outside the scaled scene. It takes the
    // scene's scale as it opens and drops from the box at the box's width, a few rows
    // high, so it neither covers the window nor runs past its edge.
    popup.transformOrigin: Basic.Popup.TopLeft
    popup.y: box.height
    popup.width: box.width
    popup.height: Math.min(popup.contentItem.implicitHeight + popup.topPadding + popup.bottomPadding, Theme.controlHeight * 7)
    popup.onAboutToShow: {
        const origin = box.mapToItem(null, 0, 0)
        popup.scale = (box.mapToItem(null, box.width, 0).x - origin.x) / box.width
    }
    delegate: Basic.ItemDelegate {
        id: option
        required property int index
        required property string modelData
        width: box.popup.availableWidth
        height: Theme.controlHeight
        highlighted: box.highlightedIndex === index
        background: Rectangle { color: option.highlighted || option.down ? Theme.surfaceSunken : "transparent" }
        contentItem: Text {
            leftPadding: Theme.unit
            text: option.modelData
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            color: Theme.text
        }
    }
}
