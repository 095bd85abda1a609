#include "Platform/Device/Desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "Core/Log.h"

namespace Platform::Device {
namespace {

QClipboard* Clipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

}  // namespace

std::string ClipboardText() {
    QClipboard* clipboard = Clipboard();
    return clipboard ? clipboard->text().toStdString() : std::string();
}

void SetClipboardText(std::string_view text) {
    if (QClipboard* clipboard = Clipboard()) {
        clipboard->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
}

bool OpenInBrowser(std::string_view url) {
    const QUrl parsed(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const bool mail = scheme == QLatin1String("mailto");
    const bool usable = parsed.isValid() && ((web && !parsed.host().isEmpty()) || (mail && !parsed.path().isEmpty()));
    if (!usable) {
        Core::Log::Warning("refused to open an address with the scheme \"" + scheme.toStdString() + "\"");
        return false;
    }
    if (!QDesktopServices::openUrl(parsed)) {
        Core::Log::Warning("the system could not open an address with the scheme \"" + scheme.toStdString() + "\"");
        return false;
    }
    return true;
}

}  // namespace Platform::Device
