/*
 * Drives the language popup, the language reminder and the text component without the launcher
 * itself, then reads their state back. A click or a confirmation sets the shared launcher
 * language, signals the family it was made for and switches the UI terms handed to the model. The
 * launcher's options and language are static, so the fixture sets them up before a test and clears
 * them afterwards. Separate tests check the term tables and the keys derived from an object's
 * place in the scene.
 */
#include <memory>
#include <string>
#include <vector>

#include <QFile>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Ui/Text.h"
#include "Storefront/LanguageLocalizeText.h"
#include "Storefront/LanguagePopups.h"
#include "Storefront/LanguageTerms.h"

namespace StorefrontTests {
namespace {

using Render::View::LanguageTerms;
using Render::View::LauncherFamily;
using Render::View::LauncherLanguages;

// Language options listed twice (the launcher scene started twice), a small set of UI
// tables, and a record of the families told to refresh.
class Popups : public ::testing::Test {
protected:
    void SetUp() override {
        LauncherLanguages::LanguageOptions.clear();
        LauncherLanguages::AppendLanguageOptions();
        LauncherLanguages::AppendLanguageOptions();
        LauncherLanguages::_lang = "default";
        // Records the language as it stands while the signal runs, so the tests also prove that
        // _lang is set before listeners are told.
        applied_ = LauncherLanguages::LanguageApplied().Connect([this](LauncherFamily family) {
            told_.push_back({family, LauncherLanguages::_lang});
        });
    }
    void TearDown() override {
        LauncherLanguages::LanguageOptions.clear();
        LauncherLanguages::_lang = "default";
        // Main() is shared by the whole process, so a language left selected would carry over into
        // later tests.
        LanguageTerms::Main().SetCurrentLanguage("English");
    }

    struct Told {
        LauncherFamily family;
        std::string lang;
        friend bool operator==(const Told&, const Told&) = default;
    };
    // French has a table without terms, which is enough for it to be selected. German has none at
    // all, and the click test relies on that.
    static constexpr const char* kTables = R"json({"English": {"Play": "Play"}, "Japanese": {"Play": "プレイ"},
        "French (France)": {}, "Chinese (Traditional)": {"Play": "開始遊戲"}})json";
    LanguageTerms terms_{LanguageTerms::Read(kTables)};
    std::vector<Told> told_;
    // Declared last and so destroyed first, before told_, which its callback writes to.
    Core::Connection applied_;
};

TEST_F(Popups, APopupShowsThirteenButtonsMadeOnce) {
    Render::View::LanguagePopup popup(LauncherFamily::Panel, &terms_);
    EXPECT_TRUE(popup.Titles().isEmpty());
    popup.Show();
    EXPECT_TRUE(popup.Visible());
    // The option list holds each language twice by now, yet a title gets one button.
    ASSERT_EQ(popup.Titles().size(), 13);
    EXPECT_EQ(popup.Titles().front(), "Deutsch");
    EXPECT_EQ(popup.ObjectNames().front(), "Option_de-DE");
    EXPECT_EQ(popup.ObjectNames().back(), "Option_zh-TW");

    // Cuts the shared list between two shows: a popup that read it again would come back with
    // fewer buttons.
    LauncherLanguages::LanguageOptions.resize(2);
    popup.Hide();
    popup.Show();
    EXPECT_EQ(popup.Titles().size(), 13) << "the buttons are not remade";
}

TEST_F(Popups, AClickAppliesForItsFamilyHidesAndSwitchesTheTexts) {
    Render::View::LanguagePopup panel(LauncherFamily::Panel, &terms_);
    panel.Show();
    panel.Click(static_cast<int>(panel.Titles().indexOf("日本語")));
    // Every listed option of that title applies it, with the same result.
    EXPECT_EQ(told_, (std::vector<Told>{{LauncherFamily::Panel, "ja_jp"}, {LauncherFamily::Panel, "ja_jp"}}));
    EXPECT_FALSE(panel.Visible());
    EXPECT_EQ(terms_.CurrentLanguage(), "Japanese");
    EXPECT_EQ(terms_.text("Play"), "プレイ");

    // Emptied so that front() below is the first signal of the Vel popup and not one left from the
    // Panel click.
    told_.clear();
    Render::View::LanguagePopup vel(LauncherFamily::Vel, &terms_);
    vel.Show();
    vel.Click(static_cast<int>(vel.Titles().indexOf("Deutsch")));
    EXPECT_EQ(told_.front(), (Told{LauncherFamily::Vel, "de_de"}));
    EXPECT_EQ(terms_.CurrentLanguage(), "Japanese") << "no German table: the texts stay";
    // A title that matches no option signals nobody: the count stays at the two signals from the
    // doubled Deutsch option.
    vel.ApplyLanguage("Klingon");
    EXPECT_EQ(told_.size(), 2u);
}

TEST_F(Popups, AReminderOffersTheLanguageInItsOwnLoginTexts) {
    struct Row {
        const char* iso;
        const char* ui;
        const char* label;
        const char* button;
        const char* textsAfter;
    };
    const char* kEnglish = "We have support English as system language,Would you like to apply this language?";
    // The rows share one reminder and one set of terms, so their order matters. "French" selects
    // the table named "French (France)", and the ru-RU row, which switches no texts, still finds
    // that table selected.
    const std::vector<Row> rows = {
        {"en", "English", kEnglish, "Confirm", "English"},
        {"zh-TW", "Chinese (Traditional)", "我們目前有提供 繁體中文 是否要為您跳轉？", "點擊跳轉",
         "Chinese (Traditional)"},
        {"fr-FR", "French", "Le français est disponible comme langue du système. Voulez-vous utiliser cette langue ?",
         "Confirmer", "French (France)"},
        {"ru-RU", "", "Русский язык доступен как язык системы. Хотите использовать его?", "Применить",
         "French (France)"},
    };
    Render::View::LanguageReminderModel reminder(LauncherFamily::Vel, &terms_);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.iso);
        reminder.ShowReminder(row.iso, row.ui);
        EXPECT_TRUE(reminder.Visible());
        EXPECT_EQ(reminder.Label().toStdString(), row.label);
        EXPECT_EQ(reminder.ButtonLabel().toStdString(), row.button);
        told_.clear();
        reminder.Confirm();
        // One signal, although the options are listed twice: the reminder applies its own language
        // once, where a popup click applies each option with the title.
        EXPECT_EQ(told_, (std::vector<Told>{{LauncherFamily::Vel, Render::View::InternalLanguageCode(row.iso)}}));
        EXPECT_FALSE(reminder.Visible());
        EXPECT_EQ(terms_.CurrentLanguage(), row.textsAfter);
    }
    reminder.ShowReminder("de-DE", "German");
    reminder.Dismiss();
    EXPECT_FALSE(reminder.Visible());
    // The login texts are keyed by this upper-case form with an underscore.
    EXPECT_EQ(Render::View::ReminderLocaleOf("de-DE"), "DE_DE");
}

TEST(LanguageTerms, ATermFallsBackToEnglishThenToItself) {
    LanguageTerms terms(
        LanguageTerms::Read(R"({"English": {"Play": "Play", "Buy": "Buy"}, "German": {"Play": "Spielen"}})"));
    // The name is matched without regard to case, and CurrentLanguage() later gives the table's
    // own spelling, "German".
    ASSERT_TRUE(terms.SetCurrentLanguage("german"));
    EXPECT_EQ(terms.text("Play"), "Spielen");
    EXPECT_EQ(terms.text("Buy"), "Buy");
    EXPECT_EQ(terms.text("Server says no"), "Server says no");
    // text() hands an unknown term back for display, while Term() returns null, so a caller can
    // tell a missing term from a translated one.
    EXPECT_TRUE(terms.Term("Server says no").IsNull());
    // A refused language returns false and leaves the current one selected.
    EXPECT_FALSE(terms.SetCurrentLanguage("Dutch"));
    EXPECT_EQ(terms.CurrentLanguage(), "German");
    EXPECT_THROW(LanguageTerms::Read(R"({"English": {"Play": 3}})"), std::runtime_error);
}

// A missing translation would show English in the middle of another language.
TEST(LanguageTerms, EveryOptionHasACompleteBuiltInTable) {
    QFile file(":/storefront/ui-terms.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto tables = LanguageTerms::Read(file.readAll().toStdString());
    const auto& english = tables.texts.at("English");
    EXPECT_EQ(LanguageTerms::Main().Languages(), tables.languages);
    for (const auto& option : Render::View::LauncherLanguageOptions()) {
        SCOPED_TRACE(option.Iso);
        ASSERT_FALSE(option.UiLanguageName.IsEmpty());
        const auto table = tables.texts.find(option.UiLanguageName.Str());
        // Stops here when the table is missing, since the lines below dereference the iterator.
        ASSERT_NE(table, tables.texts.end());
        for (const auto& [term, text] : english) EXPECT_TRUE(table->second.contains(term)) << term;
        // Together with the loop above, equal sizes prove the same set of terms: a surplus or
        // misspelt term would make this table larger.
        EXPECT_EQ(table->second.size(), english.size());
    }
}

TEST(LocalizeText, KeysComeFromThePlaceAndTheTextIsShownWhenGiven) {
    QQuickWindow window;
    Platform::Scene::Stage stage(window);
    using Platform::Scene::Object;
    // Builds a chain five objects deep, Canvas/Panel/Header/Title/Line, one more than a key has
    // room for.
    auto canvas = Object::Create("Canvas");
    auto panel = Object::Create("Panel", canvas);
    auto header = Object::Create("Header", panel);
    auto title = Object::Create("Title", header);
    auto deeper = Object::Create("Line", title);
    auto* label = new Platform::Ui::Text(title.Item());
    label->SetText("before");
    auto* emptyLabel = new Platform::Ui::Text(deeper.Item());
    emptyLabel->SetText("kept");

    auto* shown = title.AddComponent<Render::View::LocalizeText>();
    shown->LocalizedString = "Welcome";
    auto* empty = deeper.AddComponent<Render::View::LocalizeText>();
    auto* root = canvas.AddComponent<Render::View::LocalizeText>();
    // LocalizedString is assigned after the component is added, so a frame has to pass before the
    // label can be expected to show it.
    Platform::Scene::FrameLoop::Main().Tick(1.0 / 30);

    EXPECT_EQ(shown->Key, "Canvas/Panel/Header/Title");
    EXPECT_EQ(label->GetText(), "Welcome");
    // A key keeps at most the last four names, ending with the object itself, so Canvas drops out
    // for Line.
    EXPECT_EQ(empty->Key, "Panel/Header/Title/Line");
    // No LocalizedString was given to this component, so the label's own text survives.
    EXPECT_EQ(emptyLabel->GetText(), "kept");
    EXPECT_EQ(root->Key, "");
    EXPECT_EQ(Render::View::AutoKeyOf(panel), "Canvas/Panel");
}

}  // namespace
}  // namespace StorefrontTests
