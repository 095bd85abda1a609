#pragma once
// The place of the launcher's embedded web view, in which the pay pages open.
#include <QQuickItem>
#include <QString>
#include <QUrl>

#include <string>

#include "Storefront/CommonUtilities.h"

namespace Launcher::Shared {

/// The embedded web view of a launcher scene, as an item of its QML: it holds the page
/// address and whether the page is open, and the QML loads the browser engine only while
/// a page is open (the engine is large, and a sign-in must not wait for it). While the
/// item lives it is CommonUtilities::WebviewObj, through which the pay pages drive it.
///
/// The address may carry the user's token: it is never logged and only the QML that
/// shows the page reads it.
class WebViewHost : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString url READ Url NOTIFY urlChanged)
    Q_PROPERTY(bool open READ Open NOTIFY openChanged)

public:
    explicit WebViewHost(QQuickItem* parent = nullptr);
    ~WebViewHost() override;

    QString Url() const { return url_; }
    bool Open() const { return open_; }

    void LoadURL(const std::string& url);
    void SetOpen(bool open);

    /// The user asks to close the page (a close button, the back key): closes it
    /// unless the pay page's owner keeps it.
    Q_INVOKABLE void RequestClose();
    /// The page went to `address`. The pay page's way back leads to the store's web root
    /// (its "return_url"); inside the launcher that is the store itself, so the page closes.
    Q_INVOKABLE void OnNavigated(const QUrl& address);

signals:
    void urlChanged();
    void openChanged();

private:
    class View : public Render::View::EmbeddedWebView {
    public:
        explicit View(WebViewHost& host) : host_(host) {}
        void LoadURL(const std::string& url) override { host_.LoadURL(url); }
        void Show() override { host_.SetOpen(true); }
        void Hide() override { host_.SetOpen(false); }
        bool Visible() const override { return host_.Open(); }

    private:
        WebViewHost& host_;
    };

    QString url_;
    bool open_ = false;
    View view_;
};

}  // namespace Launcher::Shared
