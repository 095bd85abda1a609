#include "Platform/Device/Locale.h"

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkInformation>

namespace Platform::Device {
namespace {

std::optional<std::string>& LanguageOverride() {
    static std::optional<std::string> tag;
    return tag;
}

std::optional<bool>& OnlineOverride() {
    static std::optional<bool> online;
    return online;
}

}  // namespace

std::string LanguageTag(const QLocale& locale) {
    if (locale.language() == QLocale::C) return "en-US";
    // name() is language_TERRITORY ("zh_TW", "pt_BR"); its script, when any, is implied by the region.
    return locale.name().replace('_', '-').toStdString();
}

std::string SystemLanguage() {
    if (LanguageOverride()) return *LanguageOverride();
    return LanguageTag(QLocale::system());
}

void SetSystemLanguage(std::optional<std::string> tag) { LanguageOverride() = std::move(tag); }

bool IsOnline() {
    if (OnlineOverride()) return *OnlineOverride();
    if (!QCoreApplication::instance()) return true;
    static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* information = loaded ? QNetworkInformation::instance() : nullptr;
    if (!information) return true;
    return information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void SetOnline(std::optional<bool> online) { OnlineOverride() = online; }

}  // namespace Platform::Device
