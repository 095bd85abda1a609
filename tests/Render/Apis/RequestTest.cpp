/*
 * Drives the sign-in, mail and report calls of Request against a loopback server that answers from
 * a table of rules. The fixture installs Request with the test's own endpoints, preferences and
 * clock, and the server's handler records each body before it picks an answer. A test adds rules
 * with On, awaits a call, then checks the result or the RequestError, the stored preferences and
 * the recorded variables. Rules must be in place before the call that needs them runs the event
 * loop.
 */
#include "Render/Apis/Request.h"

#include <gtest/gtest.h>

#include "ApiFixture.h"
#include "Core/Json.h"
#include "Render/Apis/StoreReports.h"

namespace ApiTests {
namespace {

using Core::Json;
using Render::Apis::Request;
using Render::Apis::RequestError;
using Testing::Answer;
using Testing::SeenRequest;

/// The engine's client against a scripted storefront: each request is answered by
/// the first rule whose field name its query mentions.
class EngineClient : public ApiFixture {
protected:
    void SetUp() override {
        ApiFixture::SetUp();
        // Comes after the base SetUp, because MakeServices hands out the raw preferences pointer,
        // which is null until then.
        Request::Install(MakeEndpoints(), MakeServices());
        server_.Handle([this](const SeenRequest& request) {
            const Json body = Json::parse(request.body);
            // Recorded before the lookup, so a request that matches no rule still counts, and an
            // empty bodies_ proves that nothing reached this handler.
            bodies_.push_back(body);
            const std::string query = body["query"];
            // The match is a plain substring search in insertion order: the first hit wins, and a
            // second rule for the same field is never reached.
            for (const auto& [field, answer] : answers_) {
                if (query.find(field) != std::string::npos) return answer;
            }
            // An unmatched query gets HTTP 200 with a non-zero code, so the client sees a refusal
            // by the server and not a broken endpoint.
            return Answer::Status(200, R"({"code": 404, "errors": [{"message": "no such field"}]})");
        });
    }
    void TearDown() override {
        Request::Uninstall();  // before the services it was given go
        ApiFixture::TearDown();
    }
    void On(std::string field, Testing::Answer answer) { answers_.emplace_back(std::move(field), answer); }
    static Testing::Answer Data(const Json& data) {
        return Testing::Answer::Status(200, Json{{"code", 0}, {"data", data}}.dump());
    }
    /// The bodies of the requests whose query mentions `field`.
    std::vector<Json> Sent(const std::string& field) const {
        std::vector<Json> found;
        for (const auto& body : bodies_) {
            if (body["query"].get<std::string>().find(field) != std::string::npos) found.push_back(body);
        }
        return found;
    }

    std::vector<std::pair<std::string, Testing::Answer>> answers_;
    std::vector<Json> bodies_;
};

// The false email_verified is what makes a sign-in send the verification mail; the sign-up test
// flips it to get none.
const Json kUnverified = {{"uuid", "u-1"},
                          {"token", "tok-1"},
                          {"email", "reader@example.com"},
                          {"email_verified", false},
                          {"firebase", {{"refreshToken", "ref-1"}}}};

TEST_F(EngineClient, SignInStoresTheTokenAndUserAndSendsTheVerificationMail) {
    On("firebaseLogin", Data({{"firebaseLogin", kUnverified}}));
    // The handler ignores the path, so the mail gets this same 503 at whichever endpoint it is
    // tried.
    On("firebaseSendEmailVerification", Testing::Answer::Status(503, "down"));

    const Json user = Await(Request::FirebaseLogin("reader@example.com", "pw-1", "en-US"));
    EXPECT_EQ(user["uuid"], "u-1");
    EXPECT_EQ(preferences_->GetString("token"), "tok-1");
    EXPECT_EQ(Json::parse(preferences_->GetString("user")), kUnverified);
    // The refresh token is kept only inside the stored user object, not under a key of its own.
    EXPECT_FALSE(preferences_->HasKey("refreshToken"));

    const auto login = Sent("firebaseLogin");
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0]["variables"], (Json{{"email", "reader@example.com"}, {"password", "pw-1"}, {"lang", "en-US"}}));
    // The mail goes out in the background with the new session, and its failure changes nothing.
    ASSERT_TRUE(Testing::RunUntil([&] { return Sent("firebaseSendEmailVerification").size() >= 1; }));
    EXPECT_EQ(server_.Requests().back().headers.Get("Authorization"), "Bearer tok-1");
    EXPECT_EQ(preferences_->GetString("token"), "tok-1");
}

TEST_F(EngineClient, SignUpNamesTheClientAndTheStore) {
    Json verified = kUnverified;
    verified["email_verified"] = true;
    On("firebaseSignin", Data({{"firebaseSignin", verified}}));
    Await(Request::FirebaseSignin("new@example.com", "pw-2", "zh-TW", 7));

    const auto sent = Sent("firebaseSignin");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["variables"]["register"],
              (Json{{"type", Request::kClientKind}, {"meta", {{"lang", "zh-TW"}, {"storeId", 7}}}}));
    EXPECT_TRUE(Sent("firebaseSendEmailVerification").empty());
}

// The envelope has code 0, so the transport accepts it; the failure comes from the null where the
// user should be.
TEST_F(EngineClient, ASignInReplyWithoutAUserFailsAndStoresNothing) {
    On("firebaseLogin", Data({{"firebaseLogin", nullptr}}));
    auto task = Request::FirebaseLogin("reader@example.com", "pw-1", "en-US");
    EXPECT_THROW(Await(task), RequestError);
    EXPECT_FALSE(preferences_->HasKey("token"));
    EXPECT_FALSE(preferences_->HasKey("user"));
}

TEST_F(EngineClient, TheServersRefusalIsTheMessage) {
    On("firebaseSendPasswordResetEmail",
       Testing::Answer::Status(200, R"({"code": 404, "errors": [{"message": "EMAIL_NOT_FOUND"}]})"));
    auto task = Request::FirebaseSendPasswordResetEmail("nobody@example.com", "en-US");
    try {
        Await(task);
        ADD_FAILURE() << "no failure";
    } catch (const RequestError& error) {
        EXPECT_STREQ(error.what(), "EMAIL_NOT_FOUND");
    }
}

TEST_F(EngineClient, MailResultsAreObjectsOrNothing) {
    On("firebaseSendEmailVerification", Data({{"firebaseSendEmailVerification", {{"sent", true}}}}));
    // A bare string in place of an object is refused, although the envelope itself reports
    // success.
    On("firebaseSendPasswordResetEmail", Data({{"firebaseSendPasswordResetEmail", "sent"}}));
    EXPECT_EQ(Await(Request::FirebaseSendEmailVerification("en-US")), (Json{{"sent", true}}));
    auto reset = Request::FirebaseSendPasswordResetEmail("reader@example.com", "en-US");
    EXPECT_THROW(Await(reset), RequestError);
}

TEST_F(EngineClient, PlayTimeIsReportedOnlyWithASession) {
    On("addStorePlayTime", Data({{"addStorePlayTime", {{"uuid", "pt-1"}}}}));
    On("setStorePlayTime", Data({{"setStorePlayTime", {{"uuid", "pt-1"}}}}));
    Render::Apis::EnginePlatform::platform = "android";

    EXPECT_EQ(Await(Request::AddStorePlayTime(3, "trial")), Json::object());
    EXPECT_EQ(Await(Request::SetStorePlayTime(1)), Json::object());
    // Without a token both calls yield an empty object before any request is made, so not even an
    // unmatched one is recorded.
    EXPECT_TRUE(bodies_.empty());

    preferences_->SetString("token", "tok-1");
    EXPECT_EQ(Await(Request::AddStorePlayTime(3, "trial")), (Json{{"uuid", "pt-1"}}));
    // The id from the add reply is kept in the preferences, and SetStorePlayTime sends it back to
    // name the same record.
    EXPECT_EQ(preferences_->GetString("StorePlayTimeUUID"), "pt-1");
    const Json added = Sent("addStorePlayTime").at(0)["variables"];
    EXPECT_EQ(added["store_id"], 3);
    // A new record starts with zero length: both times are the same.
    EXPECT_EQ(added["started_at"], added["ended_at"]);
    EXPECT_EQ(added["client"], "app");
    EXPECT_EQ(added["meta"], (Json{{"platform", "android"}}));

    EXPECT_EQ(Await(Request::SetStorePlayTime(2)), (Json{{"uuid", "pt-1"}}));
    const Json ended = Sent("setStorePlayTime").at(0)["variables"];
    EXPECT_EQ(ended["uuid"], "pt-1");
    EXPECT_EQ(ended["status"], 2);
}

TEST_F(EngineClient, StoreReportsYieldAnEmptyObjectWhateverGoesWrong) {
    preferences_->SetString("token", "tok-1");
    // An older id is seeded so that the failed add below can be shown to leave it alone.
    preferences_->SetString("StorePlayTimeUUID", "pt-old");
    On("getStoreConfig", Data({{"getStoreConfig", "not an object"}}));
    On("addStorePlayTime", Testing::Answer::Status(200, R"({"code": 500, "errors": [{"message": "no"}]})"));
    EXPECT_EQ(Await(Request::GetStoreConfig(1, "render")), Json::object());
    EXPECT_EQ(Await(Request::AddStorePlayTime(1, "full")), Json::object());
    EXPECT_EQ(preferences_->GetString("StorePlayTimeUUID"), "pt-old");

    // This replaces the rule table, so every endpoint now drops the connection; the report still
    // yields an empty object instead of throwing.
    server_.Handle([](const SeenRequest&) { return Testing::Answer::Drop(); });
    EXPECT_EQ(Await(Request::GetStoreConfig(1, "render")), Json::object());
}

TEST(ReportTime, IsUtcWithSevenFractionalDigits) {
    using namespace std::chrono;
    // 891,234 microseconds fill six digits and the seventh is padded with 0, giving .8912340;
    // month 3 and hour 5 are padded to 03 and 05.
    const auto when = sys_days{2026y / 3 / 4} + hours(5) + minutes(6) + seconds(7) + microseconds(891'234);
    EXPECT_EQ(Render::Apis::ReportTime(when), "2026-03-04T05:06:07.8912340Z");
}

}  // namespace
}  // namespace ApiTests
