#pragma once
// The locales of the engine's own popups and overlays (the fast-forward ring,
// the sign-in popup), and how a language code selects one.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Render::View::Popup {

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

constexpr auto EnumEntries(ELocaleType) {
    using E = ELocaleType;
    return std::to_array<std::pair<E, std::string_view>>({
        {E::Default, "Default"},
        {E::DE_DE, "DE_DE"},
        {E::EN_US, "EN_US"},
        {E::ES_ES, "ES_ES"},
        {E::FR_FR, "FR_FR"},
        {E::IT_IT, "IT_IT"},
        {E::JA_JP, "JA_JP"},
        {E::KO_KR, "KO_KR"},
        {E::PL_PL, "PL_PL"},
        {E::PT_BR, "PT_BR"},
        {E::RU_RU, "RU_RU"},
        {E::TH_TH, "TH_TH"},
        {E::TR_TR, "TR_TR"},
        {E::VI_VN, "VI_VN"},
        {E::ZH_CN, "ZH_CN"},
        {E::ZH_TW, "ZH_TW"},
    });
}

/// The key of a language code: every "-" made "_", then lower-cased ("zh-TW" gives "zh_tw").
std::string LocaleKey(std::string_view lang);

/// The locale of its exact name ("EN_US", "Default") or of that name lower-cased
/// ("en_us", "default"); none for any other text (a bare "ja", for one).
std::optional<ELocaleType> ParseLocale(std::string_view key);

}  // namespace Render::View::Popup
