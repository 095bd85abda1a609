import QtQuick
import Quillo.Shared

// The embedded web view of a launcher scene. The browser engine is loaded only while a
// page is open, from the one file that shows it.
WebViewHost {
    id: host
    property bool loadPage: true
    anchors.fill: parent
    z: 200
    Keys.onEscapePressed: host.RequestClose()
    Keys.onBackPressed: host.RequestClose()

    Rectangle { anchors.fill: parent; color: Theme.surface }
    MouseArea { anchors.fill: parent }

    TopBar {
        id: bar
        width: parent.width
        title: qsTr("Payment")
        canGoBack: true
        onBack: host.RequestClose()
    }

    Loader {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        active: host.open && host.loadPage
        source: "PayPage.qml"
        onLoaded: {
            item.url = Qt.binding(() => host.url);
            // The launcher's root is the item that is scaled to the window.
            item.sceneScale = Qt.binding(() => host.parent ? host.parent.scale : 1);
            item.navigated.connect(host.OnNavigated);
        }
    }
}
