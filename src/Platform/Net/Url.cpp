/*
 * Decides from the text alone, without a name lookup, whether a host or URL points at this
 * machine; IsLoopbackUrl parses the URL and hands its host to IsLoopbackHost.
 */
#include "Platform/Net/Url.h"

#include <QHostAddress>
#include <QString>
#include <QUrl>

namespace Platform::Net {

bool IsLoopbackHost(std::string_view host) {
    QString name = QString::fromUtf8(host.data(), static_cast<qsizetype>(host.size())).toLower();
    if (name.endsWith('.')) name.chop(1);
    if (name.startsWith('[') && name.endsWith(']')) name = name.mid(1, name.size() - 2);
    if (name == QLatin1String("localhost") || name.endsWith(QLatin1String(".localhost"))) return true;
    QHostAddress address;
    if (!address.setAddress(name)) return false;
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped) return (v4 >> 24) == 127;
    return address.isLoopback();
}

bool IsLoopbackUrl(std::string_view url) {
    const QUrl parsed(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty()) return false;
    return IsLoopbackHost(parsed.host().toStdString());
}

}  // namespace Platform::Net
