#pragma once
// The device's language and its reach to the internet.
#include <optional>
#include <string>

class QLocale;

namespace Platform::Device {

/// The system language as a tag of language and region, such as "zh-TW" or "en-US"
/// (the language alone when the system names no region). The neutral "C" locale reads as "en-US".
std::string SystemLanguage();
/// Fixes what SystemLanguage reports (tests, a command-line choice); none returns to the system's.
void SetSystemLanguage(std::optional<std::string> tag);
/// The tag of a locale, as SystemLanguage forms it.
std::string LanguageTag(const QLocale& locale);

/// False only when the system knows that no network is reachable. Without a way to tell
/// (no network-information backend), the internet counts as reachable.
bool IsOnline();
/// Fixes what IsOnline reports; none returns to the system's answer.
void SetOnline(std::optional<bool> online);

}  // namespace Platform::Device
