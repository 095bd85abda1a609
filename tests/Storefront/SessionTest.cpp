// Sign-in and session renewal against the local storefront, whose renewal retires
// the old token, so a request that went out with it would be refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "LocalStorefront.h"
#include "Support/LogCapture.h"

namespace StorefrontTests {
namespace {

using Render::Apis::MobileRequest;
using Render::Apis::RequestError;

class ClientSession : public StorefrontTest {
protected:
    // Counts whole lines equal to "Run refreshToken", so the closing line "Run refreshToken Done"
    // does not add a second hit for the same renewal.
    size_t Renewals(const Testing::LogCapture& log) const {
        auto texts = log.Texts();
        return static_cast<size_t>(std::count(texts.begin(), texts.end(), "Run refreshToken"));
    }
};

TEST_F(ClientSession, AnOldTokenIsRenewedOnceAndRequestsCarryTheNewOne) {
    const Json user = SignUp();
    // Kept to show at the end that the renewal replaced the stored token.
    const std::string first = preferences_->GetString("token");
    EXPECT_EQ(preferences_->GetInt("tokenTimestamp"), unixNow_);
    EXPECT_EQ(preferences_->GetString("refreshToken"), user["firebase"]["refreshToken"]);
    Testing::LogCapture log;

    unixNow_ += 3600;  // an hour old exactly: still fresh
    Await(MobileRequest::QueryMe("player"));
    EXPECT_EQ(Renewals(log), 0u);

    // One second more makes the token 3601 seconds old, the first age at which a request has to
    // renew it.
    unixNow_ += 1;
    auto one = MobileRequest::QueryMe("player");
    auto two = MobileRequest::FindCartStore(user["uuid"].get<std::string>());  // started while the renewal runs
    // Checked before the first Await: the renewal is already under way when the two calls have
    // returned.
    EXPECT_TRUE(MobileRequest::RefreshingToken());
    EXPECT_EQ(Await(one)["uuid"], user["uuid"]);
    EXPECT_NO_THROW(Await(two));
    // The log has been captured since before both requests, so a count of 1 means that the second
    // joined the running renewal instead of starting its own.
    EXPECT_EQ(Renewals(log), 1u);
    EXPECT_FALSE(MobileRequest::RefreshingToken());
    EXPECT_NE(preferences_->GetString("token"), first);
    EXPECT_EQ(preferences_->GetInt("tokenTimestamp"), unixNow_);
}

TEST_F(ClientSession, ARefusedRenewalAsksForASignInAndSigningInStillWorks) {
    struct Row {
        const char* name;
        const char* refreshToken;  // null: none stored, as after a sign-in from inside a game
        // The text of the thrown error. It can differ from what listeners get: without a refresh
        // token the error reads "Not signed" while the signal carries an empty text.
        std::string failure;
        std::string shown;  // in the login panel's error line
    };
    const Row rows[] = {
        {"unknown refresh token", "not-a-refresh-token", "INVALID_REFRESH_TOKEN", "INVALID_REFRESH_TOKEN"},
        {"no refresh token", nullptr, "Not signed", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MobileRequest::Install(server_->Settings(), Services());
        // The first letter of the row's name tells the rows apart: "unknown refresh token" signs
        // up as "refused", "no refresh token" as "unsigned".
        SignUp(row.name[0] == 'u' ? "refused" : "unsigned");
        if (row.refreshToken) {
            preferences_->SetString("refreshToken", row.refreshToken);
        } else {
            preferences_->DeleteKey("refreshToken");
        }
        std::vector<std::string> shown;
        auto listening =
            MobileRequest::RefreshRefused().Connect([&](const std::string& text) { shown.push_back(text); });
        // Two hours, well past the one hour a token stays fresh, so the next QueryMe must renew
        // and meets the refusal.
        unixNow_ += 7200;

        auto refused = MobileRequest::QueryMe("player");
        try {
            Await(refused);
            ADD_FAILURE() << "no failure";
        } catch (const RequestError& error) {
            EXPECT_EQ(error.kind, RequestError::Kind::Session);
            EXPECT_EQ(error.what(), row.failure);
        }
        // One element even where the text is empty: the signal has to fire exactly once in both
        // rows, and a list with no entries would fail here.
        EXPECT_EQ(shown, std::vector<std::string>{row.shown});
        EXPECT_FALSE(MobileRequest::RefreshingToken());

        // Nothing a signed-out user needs waits on the lapsed session.
        EXPECT_NO_THROW(Await(MobileRequest::GetConfig()));
        EXPECT_NO_THROW(Await(MobileRequest::getConfig2()));
        EXPECT_NO_THROW(Await(MobileRequest::FirebaseSendPasswordResetEmail(email_, "en-US")));
        EXPECT_NO_THROW(Await(MobileRequest::FirebaseLogin(email_, password_, "en-US")));
        EXPECT_NO_THROW(Await(MobileRequest::QueryMe("player")));
        // Still the one refusal from above: neither the signed-out requests nor the fresh sign-in
        // and its QueryMe raised another.
        EXPECT_EQ(shown.size(), 1u);
    }
}

TEST_F(ClientSession, NoLogLineAndNoFileHoldsThePasswordOrAToken) {
    Testing::LogCapture log;
    std::vector<std::string> secrets{password_};
    SignUp("secretive");
    // Tokens are collected after each step that may replace them, since a later read of the
    // preferences would miss the earlier values.
    secrets.push_back(preferences_->GetString("token"));
    secrets.push_back(preferences_->GetString("refreshToken"));
    auto wrong = MobileRequest::FirebaseLogin(email_, "not-the-password", "en-US");
    EXPECT_THROW(Await(wrong), RequestError);
    secrets.push_back("not-the-password");
    Await(MobileRequest::FirebaseLogin(email_, password_, "en-US"));
    secrets.push_back(preferences_->GetString("token"));
    secrets.push_back(preferences_->GetString("refreshToken"));
    unixNow_ += 3601;
    Await(MobileRequest::QueryMe("player"));
    secrets.push_back(preferences_->GetString("token"));
    secrets.push_back(preferences_->GetString("refreshToken"));
    // A refused renewal logs the server's reply too.
    preferences_->SetString("refreshToken", "retired-refresh-token");
    // The renewal above stamped the token with the current time, so the clock must pass the hour
    // again before the retired refresh token is tried.
    unixNow_ += 3601;
    auto refused = MobileRequest::QueryMe("player");
    EXPECT_THROW(Await(refused), RequestError);
    secrets.push_back("retired-refresh-token");
    // Saved before the search, so that AnyFileHolds looks at files written after the last change.
    preferences_->Save();

    // These two lines show that the capture really saw the renewal and the refused sign-in; with
    // an empty log the checks below would pass without proving anything.
    EXPECT_TRUE(log.Contains("Run refreshToken Done"));
    EXPECT_TRUE(log.Contains("INVALID_PASSWORD"));
    for (const auto& secret : secrets) {
        // A missing or very short value would make the search meaningless, so the test stops here
        // instead of going on with it.
        ASSERT_GE(secret.size(), 8u);
        EXPECT_FALSE(log.Contains(secret)) << "the log holds " << secret;
        EXPECT_FALSE(AnyFileHolds(secret)) << "a file holds " << secret;
    }
}

}  // namespace
}  // namespace StorefrontTests
