#pragma once
// The login texts: the sign-in labels and error messages by locale, shared by the
// launcher's sign-in screens and the engine's sign-in popup. The tables ship with
// the program ("login-texts.json", built into it) and never change.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Render/App/PopupLocale.h"

namespace Render::View {

/// A locale of the login-text tables: the engine popups' locales.
using ELocaleType = Popup::ELocaleType;

std::string_view LocaleName(ELocaleType locale);

using Popup::ParseLocale;

/// Text key to text, per locale. Every locale has a table, possibly empty.
using LoginTextTables = std::map<ELocaleType, std::map<std::string, std::string, std::less<>>>;

/// The tables built into the program. Read once; a damaged built-in file is logged
/// as an error and leaves every table empty.
const LoginTextTables& LangConfig();

/// Reads tables from the JSON text of "login-texts.json": an object of locale names, each
/// an object of key to text. Fails with std::runtime_error naming what is wrong.
LoginTextTables ReadLoginTexts(std::string_view json);

/// The text of `key` in `locale`, else in the Default table; none when neither has it.
std::optional<std::string> FindLoginText(ELocaleType locale, std::string_view key);

}  // namespace Render::View
