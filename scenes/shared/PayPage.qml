import QtQuick
import QtWebView

// The pay service's page in the system's web view. The launcher is laid out wider than its
// window and scaled down to fit; the page is a web page of its own and is shown at the
// window's pixels, so it undoes that scale (`sceneScale`) rather than draw shrunk.
Item {
    id: page
    property alias url: view.url
    property real sceneScale: 1
    signal navigated(url address)
    WebView {
        id: view
        transformOrigin: Item.TopLeft
        width: page.width * page.sceneScale
        height: page.height * page.sceneScale
        scale: 1 / page.sceneScale
        onUrlChanged: page.navigated(url)
    }
}
