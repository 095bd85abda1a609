/*
 * Reads single values out of a store's JSON record and turns them into what cards and the store
 * page show. Most readers replace a missing value with an empty text or a fixed phrase, so callers
 * need not check the record first. Besides these, it looks up the saved language, checks for a
 * package file and formats dates.
 */
#include "Launcher/Vel/StoreText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <filesystem>

#include "Core/Log.h"
#include "Platform/Storage/Stores.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"

namespace Launcher::Vel {

using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::PackageDownloads;

namespace {

// An entry that is not an object, or whose language is missing or not a string, counts as no match
// instead of failing. "en-us" matches "en-US".
bool SameLanguage(const Core::Json& entry, std::string_view language) {
    const Core::Json* value = entry.is_object() ? JSON::Get(entry, "language") : nullptr;
    if (!value || !value->is_string()) return false;
    return QString::fromStdString(value->get<std::string>())
               .compare(QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size())),
                        Qt::CaseInsensitive) == 0;
}

}  // namespace

std::optional<StoreInfo> ExtractStoreInfo(const Core::Json& store, std::string_view language) {
    // chosen points into this list, so nothing is copied until the record is built at the end.
    const Core::Json& entries = JSON::JArrayGet(store, "store_info");
    if (entries.empty()) return std::nullopt;
    const Core::Json* chosen = nullptr;
    for (const auto& entry : entries) {
        if (SameLanguage(entry, language)) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen) {
        for (const auto& entry : entries) {
            if (SameLanguage(entry, "en-US")) {
                chosen = &entry;
                break;
            }
        }
        Core::Log::Debug("SET TO EN-US!");
    }
    // With entries "ja" and "fr" and "de" asked for, both searches miss and "ja" is taken. front()
    // is valid because an empty list has already returned.
    if (!chosen) chosen = &entries.front();
    Core::Log::Debug([&] { return "Store Info Token after: " + chosen->dump(); });
    Core::Log::Debug([&] { return "Testing token result for intro:" + TextAt(*chosen, "introduction"); });
    return Render::Structs::FromJson<StoreInfo>(*chosen);
}

std::string PlayerLanguage() {
    auto* stores = Platform::Storage::Stores::Current();
    return stores ? stores->checked.GetString("PlayerLanguage") : "";
}

std::string AuthorOf(const Core::Json& store) { return TextAt(store, "user.profile.nickname.value"); }
std::string CompanyOf(const Core::Json& store) { return TextAt(store, "store_agent.user.profile.nickname.value"); }

namespace {

// TextAt() gives "" for an absent name as well as an empty one. This check tells them apart, so an
// empty name is shown empty and only an absent or null one gets the "Unknown" text.
bool Named(const Core::Json& store, std::string_view path) {
    const Core::Json* value = JSON::Get(store, path);
    return value && !value->is_null();
}

}  // namespace

QString CardAuthorOf(const Core::Json& store) {
    return Named(store, "user.profile.nickname.value") ? QString::fromStdString(AuthorOf(store))
                                                       : QCoreApplication::translate("StoreText", "Unknown Author");
}

QString CardCompanyOf(const Core::Json& store) {
    return Named(store, "store_agent.user.profile.nickname.value")
               ? QString::fromStdString(CompanyOf(store))
               : QCoreApplication::translate("StoreText", "Unknown Company");
}

// The first "us" entry decides, in any letter case. A price of 120 gives "120", a "us" entry with
// a null amount gives none, and a list without "us" gives "N/A"; callers must keep the last two
// apart.
std::optional<std::string> UsPrice(const Core::Json& store) {
    for (const auto& price : JSON::JArrayGet(store, "store_price")) {
        if (!price.is_object()) continue;
        if (QString::fromStdString(TextAt(price, "country")).toLower() != "us") continue;
        auto amount = price.find("quillocoin");
        if (amount == price.end() || amount->is_null()) return std::nullopt;
        // The JSON text is kept as it is, so an amount stored as a string would keep its quotes.
        return amount->dump();
    }
    return "N/A";
}

bool PackageExists(int storeId, bool isTrial) {
    std::error_code error;
    // With the error code given, a path that cannot be read counts as no package instead of
    // raising.
    return std::filesystem::is_regular_file(
        PackageDownloads::PackageFolder() / PackageDownloads::PackageFileName(storeId, isTrial), error);
}

void LogImageFailure(const std::string& url, const std::string& detail) {
    Core::Log::Error("Failed to load image from URL: " + url + detail);
}

QString ShortDate(const Core::Text& dateTime) {
    if (!dateTime.HasValue()) return {};
    const QDateTime parsed = QDateTime::fromString(QString::fromStdString(dateTime.Str()), Qt::ISODateWithMs);
    // The day is the one in the record's own time zone, not converted to the device's; only its
    // form follows the locale.
    return parsed.isValid() ? QLocale().toString(parsed.date(), QLocale::ShortFormat) : QString();
}

}  // namespace Launcher::Vel
