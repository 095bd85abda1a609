/*
 * Checks turning names into enum values and back on a small enum with mixed-case names. TryParse
 * is tried under each case rule, Parse has to throw where TryParse would return false, and the
 * name and value tables must come out sorted.
 */
#include <gtest/gtest.h>

#include <array>

#include "Render/GenericUtils/FastEnum.h"

using namespace Render::GenericUtils::FastEnum;

namespace Locales {
enum class Locale { EN_US = 1, En_Gb = 0, zh_cn = 7 };
// Sits in the enum's own namespace, where argument-dependent lookup can find it. The entries are
// deliberately not in value order, so the sorting test has something to show.
constexpr auto EnumEntries(Locale) {
    return std::to_array<std::pair<Locale, std::string_view>>(
        {{Locale::EN_US, "EN_US"}, {Locale::En_Gb, "En_Gb"}, {Locale::zh_cn, "zh_cn"}});
}
}  // namespace Locales

using Locales::Locale;
using Names = FastEnum<Locale>;

namespace {

TEST(FastEnum, ParsesAsTheCaseRulesAllow) {
    // Lower accepts only the name wholly in lower case: "en_us" passes, while "En_Us" fits neither
    // rule.
    const auto lowerToo = EParseCase::Matched | EParseCase::Lower;
    struct Row {
        const char* name;
        EParseCase rules;
        bool found;
        Locale value;
    } rows[] = {
        {"EN_US", EParseCase::Matched, true, Locale::EN_US},
        {"en_us", EParseCase::Matched, false, Locale::En_Gb},
        {"en_us", lowerToo, true, Locale::EN_US},
        {"En_Us", lowerToo, false, Locale::En_Gb},
        {"EN_US", EParseCase::Upper, true, Locale::EN_US},
        {"en_us", EParseCase::Upper, false, Locale::En_Gb},
        {"ZH_CN", EParseCase::Upper, true, Locale::zh_cn},
        {"EN_US", EParseCase::None, false, Locale::En_Gb},
        {"", EParseCase::All, false, Locale::En_Gb},
        {"fr_fr", EParseCase::All, false, Locale::En_Gb},
    };
    for (const auto& row : rows) {
        // Starting from zh_cn shows that a failed parse does write to the output: it becomes the
        // zero value, En_Gb.
        Locale value = Locale::zh_cn;
        EXPECT_EQ(Names::TryParse(row.name, value, row.rules), row.found) << row.name;
        EXPECT_EQ(value, row.value) << row.name;
    }
}

TEST(FastEnum, ParseFailsNamingTheInputAndTheType) {
    EXPECT_EQ(Names::Parse("zh_cn", EParseCase::Matched), Locale::zh_cn);
    try {
        Names::Parse("fr_fr", EParseCase::All);
        // Reached only if Parse did not throw.
        ADD_FAILURE();
    } catch (const InvalidCastError& e) {
        EXPECT_STREQ(e.what(), "Parse fr_fr to Locale failed");
    }
}

TEST(FastEnum, TablesAreInValueOrder) {
    EXPECT_EQ(Names::GetValues(), (std::vector<Locale>{Locale::En_Gb, Locale::EN_US, Locale::zh_cn}));
    EXPECT_EQ(Names::GetNames(), (std::vector<std::string>{"En_Gb", "EN_US", "zh_cn"}));
    // Include asks whether the first set holds all of the second, so None is in every set. Exclude
    // asks that they share nothing.
    EXPECT_TRUE(ParseCaseExtension::Include(EParseCase::Lower, EParseCase::None));
    EXPECT_FALSE(ParseCaseExtension::Include(EParseCase::Lower, EParseCase::All));
    EXPECT_TRUE(ParseCaseExtension::Exclude(EParseCase::Lower, EParseCase::Upper | EParseCase::Matched));
}

}  // namespace
