#pragma once
// Reading a catalogue entry as the Vel cards and the store page show it.
#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "Core/Json.h"
#include "Launcher/Shared/Numbers.h"
#include "Storefront/ReplyText.h"
#include "Storefront/StoreRecords.h"

namespace Launcher::Vel {

/// The texts of `store` in `language` (letter case ignored), else in "en-US" (logged
/// "SET TO EN-US!"), else its first texts, so that a store published in other languages
/// only is still shown. None when the store has no texts. Fails with
/// Render::Structs::DocumentError when the chosen entry is not a record of texts.
std::optional<StoreInfo> ExtractStoreInfo(const Core::Json& store, std::string_view language);

/// The launcher language kept in the tamper-evident store ("" without one).
std::string PlayerLanguage();

/// "user.profile.nickname.value" of the store ("" when absent).
std::string AuthorOf(const Core::Json& store);
/// "store_agent.user.profile.nickname.value" of the store ("" when absent).
std::string CompanyOf(const Core::Json& store);
/// The author and company as a card names them: "Unknown Author" and "Unknown Company"
/// when the name is absent or null, since a null key names nobody either.
QString CardAuthorOf(const Core::Json& store);
QString CardCompanyOf(const Core::Json& store);
/// The "us" price as its JSON text: "N/A" when the store has none, none when that price
/// has no amount.
std::optional<std::string> UsPrice(const Core::Json& store);
/// A text value at `path`, as text ("" when absent or null).
using Render::Apis::TextAt;

/// Whether the full (or, with `isTrial`, the trial) package of `storeId` is on the device.
bool PackageExists(int storeId, bool isTrial);
/// Logs a cover or screenshot that did not load ("Failed to load image from URL: ").
void LogImageFailure(const std::string& url, const std::string& detail = {});
/// A date and time of a record in the device's short date form ("" when it does not read).
QString ShortDate(const Core::Text& dateTime);
/// A whole number of credit as the screens show it: 120, or 12.5.
using Shared::PlainNumber;

}  // namespace Launcher::Vel
