import QtQuick
import QtWebView

// The pay service's page in the system's web view.
Item {
    property alias url: view.url
    WebView {
        id: view
        anchors.fill: parent
    }
}
