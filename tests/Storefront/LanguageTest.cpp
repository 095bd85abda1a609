/*
 * Checks how the launcher settles on a language and what follows from it: the store text, the
 * price and the login texts it picks. A stored choice comes before the device's language, and
 * applying a language sets the static state, stores the choice, switches the UI terms and signals
 * the family that asked. The lookups then read that static state, which is why the tests set _lang
 * or the country before they call them. The fixture gives each test its own data folder and loaded
 * stores.
 */
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PackageServer.h"
#include "Platform/Device/Locale.h"
#include "Platform/Storage/Stores.h"
#include "Storefront/Language.h"
#include "Storefront/LanguageMatch.h"
#include "Storefront/LanguageTerms.h"
#include "Support/LogCapture.h"

namespace StorefrontTests {
namespace {

namespace fs = std::filesystem;
using Render::View::ELocaleType;
using Render::View::LauncherFamily;
using Render::View::LauncherLanguages;

// Fills the two fields the tests need: the language to match on and a name that shows which entry
// was picked.
StoreInfo Info(const char* language, const char* name) {
    StoreInfo info;
    info.language = language;
    info.name = name;
    return info;
}

StorePrice Price(const char* country, int coins) {
    StorePrice price;
    price.country = country;
    price.quillocoin = coins;
    return price;
}

// The launcher's language state on a private data folder, with its stores loaded.
class Languages : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable string.
        std::string pattern = (fs::temp_directory_path() / "quillo-languages-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        // The random folder name is part of the store's name too, which keeps test runs from
        // sharing stored values.
        stores_ = std::make_unique<Platform::Storage::Stores>(dir_, "quillo-test." + dir_.filename().string());
        auto load = stores_->Load();
        // Loading finishes asynchronously, so the test waits for it before it reads or writes a
        // store.
        ASSERT_TRUE(Testing::RunUntil([&] { return load.Done(); }));
        load.Result();
        LauncherLanguages::LanguageOptions.clear();
        LauncherLanguages::AppendLanguageOptions();
        LauncherLanguages::_lang = "default";
        LauncherLanguages::_country = "default";
        // Lets Debug messages through for the tests that look into the log; TearDown returns to
        // Info.
        Core::Log::SetMinimumLevel(Core::LogLevel::Debug);
    }
    void TearDown() override {
        Core::Log::SetMinimumLevel(Core::LogLevel::Info);
        // Drops the device language a test has put in place, so the next one starts without it.
        Platform::Device::SetSystemLanguage(std::nullopt);
        LauncherLanguages::_lang = "default";
        // The stores go before the folder they were opened on is deleted.
        stores_.reset();
        std::error_code ec;
        // The overload with an error code does not throw, so a failed clean-up does not fail the
        // test.
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
    std::unique_ptr<Platform::Storage::Stores> stores_;
};

TEST_F(Languages, TheSupportedLanguageComesFromTheStoreThenTheDevice) {
    struct Row {
        const char* stored;
        const char* device;
        const char* expected;
    };
    // In the first row the stored fr-FR beats the device's ja-JP. The others go by the device:
    // de-AT falls to the listed German, zh-HK to Traditional and zh-SG to Simplified Chinese, and
    // pt-PT to pt-BR. Dutch and Italian have no option and end at en-US.
    const std::vector<Row> rows = {
        {"fr-FR", "ja-JP", "fr-FR"}, {"", "de-DE", "de-DE"}, {"", "de-AT", "de-DE"}, {"", "zh-HK", "zh-TW"},
        {"", "zh-SG", "zh-CN"},      {"", "pt-PT", "pt-BR"}, {"", "nl-NL", "en-US"}, {"", "it-IT", "en-US"},
    };
    LauncherLanguages::AppendLanguageOptions();  // a second start lists every option twice
    for (const auto& row : rows) {
        SCOPED_TRACE(row.device);
        stores_->checked.SetString("PlayerLanguage", row.stored);
        Platform::Device::SetSystemLanguage(row.device);
        EXPECT_EQ(LauncherLanguages::GetSupportLanguage(), row.expected);
    }
    Testing::LogCapture log;
    Platform::Device::SetSystemLanguage("nl-NL");
    LauncherLanguages::GetSupportLanguage();
    EXPECT_TRUE(log.Contains("Language Dutch is not supported, Use en-US as preset"));
}

TEST_F(Languages, ApplyingSetsStoresAndTellsTheFamilyThatAsked) {
    std::vector<LauncherFamily> told;
    // The check inside the callback proves the order: _lang already holds the new language when
    // the family is told.
    auto connection = LauncherLanguages::LanguageApplied().Connect([&](LauncherFamily family) {
        told.push_back(family);
        EXPECT_EQ(LauncherLanguages::_lang, family == LauncherFamily::Panel ? "zh_tw" : "ja_jp");
    });
    LauncherLanguages::ApplyLanguage("zh-TW");
    // The store keeps the form with a hyphen, "zh-TW", while _lang holds the internal "zh_tw".
    EXPECT_EQ(stores_->checked.GetString("PlayerLanguage"), "zh-TW");
    EXPECT_EQ(Render::View::LanguageTerms::Main().CurrentLanguage(), "Chinese (Traditional)");
    LauncherLanguages::VelApplyLanguage("ja-JP");
    EXPECT_EQ(stores_->checked.GetString("PlayerLanguage"), "ja-JP");
    EXPECT_EQ(told, (std::vector<LauncherFamily>{LauncherFamily::Panel, LauncherFamily::Vel}));
    EXPECT_EQ(Render::View::LanguageTerms::Main().CurrentLanguage(), "Japanese");
    // TearDown does not reset the shared terms, so the test does it itself.
    Render::View::LanguageTerms::Main().SetCurrentLanguage("English");

    LauncherLanguages::SetLang("en");
    EXPECT_EQ(LauncherLanguages::_lang, "en");
    // A null text resets the language to "default" instead of leaving it null.
    LauncherLanguages::SetLang(Core::Text());
    EXPECT_EQ(LauncherLanguages::_lang, "default");
    LauncherLanguages::SetCountry("US");
    // Countries come back in lower case, however they were given.
    EXPECT_EQ(LauncherLanguages::GetCountry(), "us");
}

TEST_F(Languages, StoreTextsMatchTheLanguageExactlyThenLoosely) {
    struct Row {
        const char* lang;
        std::vector<StoreInfo> infos;
        const char* expected;  // name of the entry picked
    };
    // An exact code wins even when a loose match stands earlier in the list, as the second and
    // third rows show. A loose match ignores case and takes "-" and "_" as equal. With no match,
    // as for ja_jp, the first entry is used.
    const std::vector<Row> rows = {
        {"zh_tw", {Info("en", "en"), Info("zh-TW", "server form")}, "server form"},
        {"zh_tw", {Info("zh-TW", "loose"), Info("zh_tw", "exact")}, "exact"},
        {"zh-TW", {Info("zh_tw", "loose"), Info("zh-TW", "exact")}, "exact"},
        {"ja_jp", {Info("en", "first"), Info("zh-TW", "other")}, "first"},
        {"default", {Info("Default", "case only")}, "case only"},
    };
    for (const auto& row : rows) {
        LauncherLanguages::_lang = row.lang;
        const StoreInfo* picked = LauncherLanguages::GetFiltedStoryInfo(row.infos);
        ASSERT_TRUE(picked) << row.lang;
        EXPECT_EQ(picked->name, row.expected) << row.lang;
    }
    // An empty list has no first entry to fall back on, so callers must expect null.
    EXPECT_EQ(LauncherLanguages::GetFiltedStoryInfo({}), nullptr);
    EXPECT_TRUE(Render::View::SameLanguageCode("pt_br", "PT-BR"));
    // The whole code has to agree; sharing the language part is not enough.
    EXPECT_FALSE(Render::View::SameLanguageCode("pt", "pt-BR"));
}

TEST_F(Languages, PricesFollowTheCountryOrTheLanguagesRegion) {
    const std::vector<StorePrice> prices = {Price("tw", 90), Price("US", 3), Price("jp", 400)};
    // The country is still "default" from SetUp, so the region in "en-US" decides and finds the
    // price for "US".
    LauncherLanguages::SetLang("en-US");
    EXPECT_EQ(LauncherLanguages::GetFiltedStorePrice(prices)->quillocoin, 3);
    // A country that has been set outranks the language's region: JP gives 400 although the
    // language is still en-US.
    LauncherLanguages::SetCountry("JP");
    EXPECT_EQ(LauncherLanguages::GetFiltedStorePrice(prices)->quillocoin, 400);
    LauncherLanguages::SetCountry("default");
    // "en" carries no region and the country is "default" again, so the first price in the list,
    // 90, is used.
    LauncherLanguages::SetLang("en");
    EXPECT_EQ(LauncherLanguages::GetFiltedStorePrice(prices)->quillocoin, 90);
    EXPECT_EQ(LauncherLanguages::GetFiltedStorePrice({}), nullptr);
}

TEST_F(Languages, LoginTextsComeFromTheLocaleThenTheDefaultTable) {
    struct Row {
        const char* lang;
        std::optional<std::string_view> specific;
        const char* key;
        const char* expected;
    };
    const char* kEnglishReminder = "We have support English as system language,Would you like to apply this language?";
    // A locale passed in outranks _lang: the first row gets Chinese under en_us. IT_IT yields the
    // English text, not the Japanese one of the current language. "title" is missing from the
    // Japanese table and comes from the default one.
    const std::vector<Row> rows = {
        {"en_us", "ZH_TW", "LanguageReminderLabel", "我們目前有提供 繁體中文 是否要為您跳轉？"},
        {"ja_jp", "IT_IT", "LanguageReminderLabel", kEnglishReminder},
        {"ja_jp", "EN", "LanguageReminderLabel", kEnglishReminder},
        {"ja_jp", "EN_US", "LanguageReminderBtn", "Confirm"},
        {"ja_jp", std::nullopt, "title", "Quillo"},
        {"ja_jp", std::nullopt, "signinButtonText", "ログイン"},
        {"zh_tw", std::nullopt, "LanguageReminderBtn", "點擊跳轉"},
        {"de_de", std::nullopt, "EMAIL_NOT_FOUND",
         "Anmeldung fehlgeschlagen. Unbekanntes Konto oder falsches Passwort."},
        {"De_De", std::nullopt, "signinButtonText", "Login"},  // neither the name nor its lower case
        {"default", std::nullopt, "signupSuccessMsg",
         " Login successfully! You will receive news about our upcoming games from time to time.\n"
         "Please remember to check your emails and pay attention to our future game announcements."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.lang) + " " + row.key);
        LauncherLanguages::_lang = row.lang;
        EXPECT_EQ(LauncherLanguages::GetLangConfigValue(row.key, row.specific), row.expected);
    }
    Testing::LogCapture log;
    // An unknown key gives an empty text and a log entry with the key, not an exception.
    EXPECT_EQ(LauncherLanguages::GetLangConfigValue("no such key"), "");
    EXPECT_TRUE(log.Contains("沒有找到對應的 Localization Key : no such key"));
}

// A key misspelt in a translation would never be found; a key left out shows English.
TEST(LoginTexts, EveryLauncherLanguageTranslatesEveryTextOfTheDefaultTable) {
    const auto& tables = Render::View::LangConfig();
    const auto& fallback = tables.at(ELocaleType::Default);
    // Pins the size of the default table, so adding or removing a text there means changing this
    // number as well.
    ASSERT_EQ(fallback.size(), 23u);
    for (const auto& option : Render::View::LauncherLanguageOptions()) {
        // Turns an option's code into the name of its table: "de-DE" becomes "de_de" and then
        // "DE_DE".
        std::string name = Render::View::InternalLanguageCode(option.Iso);
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const auto locale = Render::View::ParseLocale(name);
        ASSERT_TRUE(locale) << name;
        if (*locale == ELocaleType::EN_US) continue;  // English is the Default table itself
        const auto& table = tables.at(*locale);
        // This pass finds keys the default table does not know; the next one finds keys the
        // translation lacks.
        for (const auto& [key, text] : table) {
            EXPECT_TRUE(fallback.contains(key)) << name << " has the unknown key " << key;
            EXPECT_FALSE(text.empty()) << name << " " << key;
        }
        for (const auto& [key, text] : fallback) {
            // These keys may be left out of a translation, and the default table then supplies
            // them.
            if (key == "title" || key.starts_with("Login_")) continue;
            EXPECT_TRUE(table.contains(key)) << name << " lacks " << key;
        }
    }
    // A table for an unknown locale is refused, and so, below, is a value that is not text.
    EXPECT_THROW(Render::View::ReadLoginTexts(R"({"XX_XX": {}})"), std::runtime_error);
    EXPECT_THROW(Render::View::ReadLoginTexts(R"({"DE_DE": {"a": 1}})"), std::runtime_error);
}

}  // namespace
}  // namespace StorefrontTests
