#include "Launcher/Shared/WebViewHost.h"

#include "Launcher/Shared/PayPage.h"

namespace Launcher::Shared {

WebViewHost::WebViewHost(QQuickItem* parent) : QQuickItem(parent), view_(*this) {
    setVisible(false);
    // The newest scene's view is the one the pay pages use; its destructor gives it up.
    Render::View::CommonUtilities::WebviewObj = &view_;
    view_.ShouldClose = [this] {
        SetOpen(false);
        return false;
    };
}

WebViewHost::~WebViewHost() = default;

void WebViewHost::LoadURL(const std::string& url) {
    url_ = QString::fromStdString(url);
    emit urlChanged();
}

void WebViewHost::SetOpen(bool open) {
    setVisible(open);
    if (open_ == open) return;
    open_ = open;
    emit openChanged();
}

void WebViewHost::OnNavigated(const QUrl& address) {
    if (open_ && IsReturnAddress(address.toString().toStdString())) RequestClose();
}

void WebViewHost::RequestClose() {
    if (!view_.ShouldClose || view_.ShouldClose()) SetOpen(false);
}

}  // namespace Launcher::Shared
