#pragma once
// The login texts: the sign-in screens' labels and error messages by locale. The
// tables ship with the program ("login-texts.json", built into it) and never change.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Render::View {

/// A locale of the login-text tables.
enum class ELocaleType {
    Default = 0,
    DE_DE = 1,
    EN_US = 2,
    ES_ES = 3,
    FR_FR = 4,
    IT_IT = 5,
    JA_JP = 6,
    KO_KR = 7,
    PL_PL = 8,
    PT_BR = 9,
    RU_RU = 10,
    TH_TH = 11,
    TR_TR = 12,
    VI_VN = 13,
    ZH_CN = 14,
    ZH_TW = 15,
};

std::string_view LocaleName(ELocaleType locale);

/// The locale of its exact name ("EN_US", "Default") or of that name lower-cased
/// ("en_us", "default"); none for any other text.
std::optional<ELocaleType> ParseLocale(std::string_view text);

/// Text key to text, per locale. Every locale has a table, possibly empty.
using LoginTextTables = std::map<ELocaleType, std::map<std::string, std::string, std::less<>>>;

/// The tables built into the program. Read once; a damaged built-in file is logged
/// as an error and leaves every table empty.
const LoginTextTables& LangConfig();

/// Reads tables from the JSON text of "login-texts.json": an object of locale names, each
/// an object of key to text. Fails with std::runtime_error naming what is wrong.
LoginTextTables ReadLoginTexts(std::string_view json);

}  // namespace Render::View
