// The service configuration's "Referer" and the two plain downloads, against a
// scripted loopback server that shows what was sent.
#include <gtest/gtest.h>

#include <functional>

#include "HttpServer.h"
#include "LocalStorefront.h"

namespace StorefrontTests {
namespace {

using Render::Apis::MobileRequest;
using Testing::Answer;
using Testing::SeenRequest;

// Points every address of the client at one scripted server, so that each request a test causes
// can be read back from it. Tests choose the answers by setting a handler.
class ClientRequests : public StorefrontTest {
protected:
    // The base set-up runs first, so the settings installed here are the ones in force when a test
    // starts.
    void SetUp() override {
        StorefrontTest::SetUp();
        Install("dev.quillo.test");
    }
    // The main endpoint and the five fallbacks differ only by path. Calling this again within a
    // test restores the full list of fallbacks and can change the development domain.
    void Install(const std::string& devDomain) {
        Render::Apis::StorefrontSettings settings;
        settings.endpoints.main = scripted_.Url("/graphql");
        for (int n = 1; n <= 5; ++n)
            settings.endpoints.fallbacks.push_back(scripted_.Url("/edge" + std::to_string(n) + "/graphql"));
        settings.webDomain = "shop.quillo.test";
        settings.devDomain = devDomain;
        settings.countryListUrl = scripted_.Url("/static/json/restcountries.v2.all.json");
        MobileRequest::Install(settings, Services());
    }
    Testing::HttpServer scripted_;
};

// The server's own address plays the chosen endpoint. In the first round it is not the development
// domain, so the web domain is sent; in the second round the two are equal and the development
// domain is sent.
TEST_F(ClientRequests, TheRefererNamesTheDomainOfTheEndpointChosenFirst) {
    scripted_.Handle(
        [](const SeenRequest&) { return Answer::Status(200, R"({"code": 0, "data": {"getConfig": {}}})"); });
    // Cutting off the scheme leaves the host and port, the form in which the development domain is
    // compared.
    const std::string host = scripted_.Url("").substr(std::string("http://").size());
    for (const auto& [devDomain, referer] : {std::pair<std::string, std::string>{"dev.quillo.test", "shop.quillo.test"},
                                             std::pair<std::string, std::string>{host, host}}) {
        SCOPED_TRACE(devDomain);
        Install(devDomain);
        // The server keeps its requests across both rounds, so each round counts from here.
        const size_t before = scripted_.Requests().size();
        Await(MobileRequest::GetConfig());
        Await(MobileRequest::getConfig2());
        // Five fallbacks were installed and both calls succeeded with one request each. One
        // endpoint has been taken from the list for use, and the second call did not take another.
        EXPECT_EQ(MobileRequest::Transport().Fallbacks().size(), 4u);
        ASSERT_EQ(scripted_.Requests().size(), before + 2);
        const auto& config = scripted_.Requests()[before];
        const auto& config2 = scripted_.Requests()[before + 1];
        EXPECT_EQ(config.headers.Get("Referer"), referer);
        EXPECT_EQ(config2.headers.Get("Referer"), referer);
        // The two calls differ in the body: the first sends an empty "variables" object, the
        // second leaves the key out.
        EXPECT_EQ(Json::parse(config.body)["variables"], Json::object());
        EXPECT_FALSE(Json::parse(config2.body).contains("variables"));
    }
}

// The status does not decide alone: an object sent with 400 is still returned. A dropped
// connection gives null, while valid JSON of another kind, such as a list, is an error.
TEST_F(ClientRequests, AGameDocumentIsAnObjectOrNothing) {
    struct Row {
        const char* name;
        Answer answer;
        Json expected;  // null: yields null
        bool fails;
    };
    const Row rows[] = {
        {"an object", Answer::Status(200, R"({"uuid": "g-1"})"), {{"uuid", "g-1"}}, false},
        {"404", Answer::Status(404, "missing"), nullptr, false},
        {"400 with an object", Answer::Status(400, R"({"uuid": "g-2"})"), {{"uuid", "g-2"}}, false},
        {"a list", Answer::Status(200, "[1]"), nullptr, true},
        {"no connection", Answer::Drop(), nullptr, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        scripted_.Handle([&](const SeenRequest&) { return row.answer; });
        // Starting the request does not throw here; a failure reaches the caller when the task is
        // awaited.
        auto task = MobileRequest::GetGameJson(scripted_.Url("/cdn/games/1.json"), {{"X-Trace", 7}});
        if (row.fails) {
            EXPECT_ANY_THROW(Await(task));
        } else {
            EXPECT_EQ(Await(task), row.expected);
        }
    }
    // The first request is the one from the first row. It shows that a numeric header value is
    // sent as text and that the download carries no authorization.
    const auto& sent = scripted_.Requests().front();
    EXPECT_EQ(sent.headers.Get("X-Trace"), "7");
    EXPECT_EQ(sent.headers.Get("Accept"), "application/json");
    EXPECT_FALSE(sent.headers.Has("Authorization"));
}

// The time limit is 30 on the test clock: at 29 the task is still pending, and one more step ends
// it with null instead of an error.
TEST_F(ClientRequests, AStalledGameDocumentEndsAsNothing) {
    scripted_.Handle([](const SeenRequest&) { return Answer::Stall(); });
    auto task = MobileRequest::GetGameJson(scripted_.Url("/cdn/games/1.json"));
    // Waits until the request has reached the server, so that the clock moves while the download
    // is under way.
    ASSERT_TRUE(RunUntil([&] { return scripted_.Requests().size() == 1; }));
    clock_.Step(29);
    RunUntil([] { return true; });
    EXPECT_FALSE(task.Done());
    clock_.Step(1);
    EXPECT_EQ(Await(task), nullptr);
}

// Plain http is accepted for the loopback server in the other tests but not for this host. The
// refusal is a null result, and no request is sent.
TEST_F(ClientRequests, AGameDocumentOffHttpsIsNotFetched) {
    EXPECT_EQ(Await(MobileRequest::GetGameJson("http://cdn.quillo.test/games/1.json")), nullptr);
    EXPECT_TRUE(scripted_.Requests().empty());
}

// Stricter than the game document: anything but a list throws, and so does running into the time
// limit of 5. The status is ignored, so a list sent with 503 still counts.
TEST_F(ClientRequests, TheCountryListIsAListWhateverTheStatus) {
    scripted_.Handle([](const SeenRequest&) { return Answer::Status(503, R"([{"alpha2Code": "TW"}])"); });
    EXPECT_EQ(Await(MobileRequest::GetCountryList())[0]["alpha2Code"], "TW");

    scripted_.Handle([](const SeenRequest&) { return Answer::Status(200, R"({"countries": []})"); });
    auto notAList = MobileRequest::GetCountryList();
    EXPECT_ANY_THROW(Await(notAList));

    scripted_.Handle([](const SeenRequest&) { return Answer::Stall(); });
    auto stalled = MobileRequest::GetCountryList();
    // The count is 3 because the two earlier parts of this test each sent one request.
    ASSERT_TRUE(RunUntil([&] { return scripted_.Requests().size() == 3; }));
    clock_.Step(5);
    EXPECT_ANY_THROW(Await(stalled));
}

// Each row runs one operation and compares the variables it sent. Absent and empty differ: a
// search with an empty list of ids sends that list, while a search without an argument sends no
// variables at all. A missing memo is left out, but an empty avatar and a vote of -1 are sent as
// they are.
TEST_F(ClientRequests, OperationsSendTheVariablesTheServerReads) {
    // The user is already verified, so no verification mail follows and the last request remains
    // the operation's own.
    const Json user = {{"uuid", "u-1"}, {"token", "tok-1"}, {"email_verified", true}};
    // One reply serves every row, as it holds the user under the names of both the sign-up and the
    // sign-in operation.
    const std::string reply = Json{{"code", 0}, {"data", {{"firebaseSignup", user}, {"firebaseSignin", user}}}}.dump();
    scripted_.Handle([&](const SeenRequest&) { return Answer::Status(200, reply); });
    struct Row {
        const char* name;
        // Held as a function so that the request starts when its row is reached and not while the
        // table is being built.
        std::function<Core::Task<Json>()> run;
        Json variables;  // null: the body has no "variables"
    };
    const std::vector<Row> rows = {
        {"sign-up names the client and the language",
         [] { return MobileRequest::FirebaseSignUp("a@example.com", "pw-123456", "ja-JP"); },
         {{"email", "a@example.com"},
          {"password", "pw-123456"},
          {"lang", "ja-JP"},
          {"register", {{"type", "unity"}, {"meta", {{"lang", "ja-JP"}}}}}}},
        {"sign-in adds the store",
         [] { return MobileRequest::FirebaseSignin("a@example.com", "pw-123456", "en-US", 9); },
         {{"email", "a@example.com"},
          {"password", "pw-123456"},
          {"lang", "en-US"},
          {"register", {{"type", "unity"}, {"meta", {{"lang", "en-US"}, {"storeId", 9}}}}}}},
        {"an empty avatar is still sent",
         [] { return MobileRequest::SetUser("u-1", "Reader", ""); },
         {{"uuid", "u-1"},
          {"profile",
           {{"nickname", {{"show", "always"}, {"type", "string"}, {"value", "Reader"}}},
            {"head", {{"show", "show"}, {"type", "img"}, {"value", ""}}}}}}},
        {"stores by no id",
         [] { return MobileRequest::FindStore(std::vector<int>{}); },
         {{"platform_key", "quillo"}, {"id", Json::array()}}},
        {"every store", [] { return MobileRequest::FindStore(); }, nullptr},
        {"an empty checkout", [] { return MobileRequest::AddCartCheckOut({}); }, {{"cart_store_uuid", Json::array()}}},
        {"a wish without a memo", [] { return MobileRequest::AddWishList(4); }, {{"store_id", 4}}},
        {"no vote",
         [] { return MobileRequest::AddStoreComment(2, -1, "Fine."); },
         {{"store_id", 2}, {"comment", "Fine."}, {"vote", -1}}},
        {"a donation",
         [] { return MobileRequest::AddStoreOrder(3, 2, 50); },
         {{"store_order", {{"store_id", 3}, {"type", 2}, {"price", 50}}}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Await(row.run());
        // Requests pile up over the rows, so the latest one belongs to the current row.
        const Json body = Json::parse(scripted_.Requests().back().body);
        if (row.variables.is_null()) {
            EXPECT_FALSE(body.contains("variables"));
        } else {
            EXPECT_EQ(body["variables"], row.variables);
        }
    }
}

// A failed verification mail must not undo a sign-in that succeeded: the user is still returned,
// and the token and profile are stored.
TEST_F(ClientRequests, ASignInStandsWhenItsVerificationMailFails) {
    // The unverified address is what makes the client ask for a mail after signing in.
    const Json user = {
        {"uuid", "u-1"}, {"token", "tok-1"}, {"email_verified", false}, {"firebase", {{"refreshToken", "ref-1"}}}};
    // Both operations arrive at the same server, so the handler tells them apart by the operation
    // name in the body.
    scripted_.Handle([&](const SeenRequest& request) {
        if (request.body.find("firebaseSendEmailVerification") != std::string::npos) return Answer::Status(503, "down");
        return Answer::Status(200, Json{{"code", 0}, {"data", {{"firebaseLogin", user}}}}.dump());
    });
    EXPECT_EQ(Await(MobileRequest::FirebaseLogin("a@example.com", "pw-123456", "en-US")), user);
    // Awaited: every endpoint was tried for the mail before the sign-in completed.
    EXPECT_TRUE(MobileRequest::Transport().Fallbacks().empty());
    // The last request is an attempt to send the mail. It already carries the new token, so the
    // token was in place before the mail was requested.
    EXPECT_EQ(scripted_.Requests().back().headers.Get("Authorization"), "Bearer tok-1");
    EXPECT_EQ(preferences_->GetString("token"), "tok-1");
    EXPECT_EQ(preferences_->GetString("refreshToken"), "ref-1");
    // The timestamp comes from the test's own time, which makes an exact comparison possible.
    EXPECT_EQ(preferences_->GetInt("tokenTimestamp"), unixNow_);
    EXPECT_EQ(Json::parse(preferences_->GetString("user")), user);
}

// Entries of "urls" that are not text, such as the 7, are skipped and the others keep their order.
// A development domain missing from the file becomes an empty string.
TEST(StorefrontSettings, TheSettingsFileNamesTheEndpointsAndOnlySafeOnesAreTaken) {
    const Json file = Json::parse(R"({"defaultGraphqlUrl": "https://api.quillo.test/graphql",
        "urls": ["https://edge1.quillo.test/graphql", 7, "https://edge2.quillo.test/graphql"],
        "webDomain": "quillo.test", "countryListUrl": "https://cdn.quillo.test/static/json/restcountries.v2.all.json",
        "platform": ""})");
    auto settings = Render::Apis::StorefrontSettings::FromSettingsFile(file);
    EXPECT_EQ(settings.endpoints.main, "https://api.quillo.test/graphql");
    EXPECT_EQ(settings.endpoints.fallbacks,
              (std::vector<std::string>{"https://edge1.quillo.test/graphql", "https://edge2.quillo.test/graphql"}));
    EXPECT_EQ(settings.webDomain, "quillo.test");
    EXPECT_EQ(settings.devDomain, "");

    Render::Apis::Services services;
    EXPECT_NO_THROW(MobileRequest::Install(settings, services));
    // A single plain http fallback is enough to reject the whole configuration.
    settings.endpoints.fallbacks.push_back("http://edge3.quillo.test/graphql");
    EXPECT_THROW(MobileRequest::Install(settings, services), std::invalid_argument);
    // The list is made valid again first, so that the next exception can only come from the
    // country list address.
    settings.endpoints.fallbacks.pop_back();
    settings.countryListUrl = "http://cdn.quillo.test/countries.json";
    EXPECT_THROW(MobileRequest::Install(settings, services), std::invalid_argument);
    // The first Install succeeded and its state is static, so it is removed here to keep it from
    // reaching later tests.
    MobileRequest::Uninstall();
}

}  // namespace
}  // namespace StorefrontTests
