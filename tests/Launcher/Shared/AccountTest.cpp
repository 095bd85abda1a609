/*
 * Checks the sign-up and sign-in rules, the country list and the number text directly, with no
 * window or server. The validators report a broken rule by throwing, with the error term as the
 * message, and the country list throws on JSON of the wrong shape. What a failed read leaves in
 * the list is checked too.
 */
#include "Launcher/Shared/Account.h"

#include <gtest/gtest.h>

#include "Core/Json.h"
#include "Launcher/Shared/Numbers.h"

namespace {

using Core::Json;
using Launcher::Shared::CountryList;

// Turns the exception into its text and a pass into an empty string, so passing and failing rows
// fit in one table. Any other kind of exception escapes and fails the test.
std::string FirstFailure(const std::string& username, const std::string& password, const std::string& retype) {
    try {
        Launcher::Shared::ValidateSignUp(username, password, retype);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(AccountChecks, TheFirstFailedCheckNamesItsTerm) {
    struct Row {
        std::string username, password, retype, term;
    };
    // An empty form breaks several rules at once but reports only the missing user name, so the
    // order of the checks decides which term is seen.
    const Row rows[] = {
        {"", "", "", "errMsg/usernameRequired"},
        {"ada@example.com", "", "", "errMsg/passwordRequired"},
        {"ada.example.com", "secret", "secret", "errMsg/usernameInvalid"},
        {"ada@example.com", "five5", "five5", "errMsg/passwordInvalid"},
        // Six characters, not six bytes: 六 is three bytes in UTF-8.
        {"ada@example.com", "六六", "六六", "errMsg/passwordInvalid"},
        {"ada@example.com", "六六六六六六", "六六六六六六", ""},
        {"ada@example.com", "secret", "secreT", "errMsg/passwordsDoNotMatch"},
        {"ada@example.com", "secret", "", "errMsg/passwordsDoNotMatch"},
        {"ada@example.com", "secret", "secret", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FirstFailure(row.username, row.password, row.retype), row.term)
            << row.username << " / " << row.password << " / " << row.retype;
    }
    EXPECT_NO_THROW(Launcher::Shared::ValidateSignIn("ada@example.com", "secret"));
}

TEST(CountryLists, OptionsAreOwnNamesAndTheLaterOfTwoNamesSetsTheCode) {
    CountryList countries;
    countries.Read(Json::parse(R"([
        {"name": "Taiwan", "nativeName": "臺灣", "alpha2Code": "TW"},
        {"name": "Old Taiwan", "nativeName": "臺灣", "alpha2Code": "T2"},
        {"name": "Japan", "nativeName": "日本", "alpha2Code": "JP"}])"));
    // Both entries stay in the options although they share a name, but a lookup by that name finds
    // only the later code, T2.
    EXPECT_EQ(countries.Options(), (QStringList{"臺灣", "臺灣", "日本"}));
    EXPECT_EQ(countries.Alpha2Code("臺灣"), "T2");
    EXPECT_EQ(countries.Alpha2Code("Nowhere"), "");
}

TEST(CountryLists, AnElementWithoutAKeyKeepsTheEntriesBeforeItAndTheOldOptions) {
    CountryList countries;
    countries.Read(Json::parse(R"([{"name": "Japan", "nativeName": "日本", "alpha2Code": "JP"}])"));
    // The failing read has already dropped Japan and taken Spain when it meets the entry without a
    // code. The options change only after a complete read, so they still show the earlier list.
    EXPECT_THROW(countries.Read(Json::parse(R"([
        {"name": "Spain", "nativeName": "España", "alpha2Code": "ES"},
        {"name": "Nowhere", "nativeName": "Nowhere"}])")),
                 std::runtime_error);
    ASSERT_EQ(countries.Countries().size(), 1u);
    EXPECT_EQ(countries.Countries()[0].alpha2Code, "ES");
    EXPECT_EQ(countries.Options(), QStringList{"日本"});
    EXPECT_THROW(countries.Read(Json::object()), std::runtime_error);
}

TEST(Numbers, BalancesAreWrittenAsAPersonWritesThem) {
    // Whole numbers carry no decimal point, fractions keep their digits, and 1e13 is written out
    // in full, without an exponent.
    const std::pair<double, const char*> rows[] = {{120, "120"}, {12.5, "12.5"},           {0, "0"},
                                                   {-3, "-3"},   {1e13, "10000000000000"}, {0.25, "0.25"}};
    for (const auto& [value, text] : rows) EXPECT_EQ(Launcher::Shared::PlainNumber(value), text) << value;
}

}  // namespace
