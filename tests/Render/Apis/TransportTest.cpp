/*
 * Checks how GraphqlTransport chooses an endpoint, builds the POST and reads the reply, using a
 * loopback server where the path tells which endpoint was used. Each test sets a handler, starts
 * requests with GraphqlApiAsync, and compares what the server saw with the transport's Current and
 * Fallbacks. A fallback that is taken leaves the list, so the list's size tells how many are still
 * unused. The request timeout follows clock_, which moves only when a test steps it, so a stall of
 * five seconds costs no real waiting.
 */
#include "Render/Apis/GraphqlTransport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ApiFixture.h"
#include "Core/Json.h"
#include "Support/LogCapture.h"

namespace ApiTests {
namespace {

using Core::Json;
using Render::Apis::GraphqlTransport;
using Render::Apis::PostOptions;
using Render::Apis::RequestError;
using Testing::Answer;
using Testing::SeenRequest;

const std::string kOk = R"({"code": 0, "data": {"me": {"uuid": "u-1"}}})";
const Json kBody = {{"query", "query { me { uuid } }"}, {"variables", Json::object()}};

class WireProtocol : public ApiFixture {
protected:
    // Each transport starts with all five fallbacks, so nothing used up by an earlier one carries
    // over.
    GraphqlTransport MakeTransport() { return GraphqlTransport(MakeEndpoints(), MakeServices(), true); }

    /// Paths that the server saw, in order.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server_.Requests()) paths.push_back(request.path);
        return paths;
    }
};

TEST_F(WireProtocol, TheFirstRequestTakesOneFallbackAndLaterRequestsShareIt) {
    server_.Handle([](const SeenRequest&) { return Answer::Status(200, kOk); });
    auto transport = MakeTransport();
    auto first = transport.GraphqlApiAsync(kBody);
    auto second = transport.GraphqlApiAsync(kBody);  // started before the first is answered
    Await(first);
    Await(second);
    Await(transport.GraphqlApiAsync(kBody));

    // Five fallbacks less the one taken leaves 4; had the second request taken its own while the
    // first was pending, 3 would be left.
    EXPECT_EQ(transport.Fallbacks().size(), 4u);
    const auto paths = Paths();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_NE(paths[0], "/graphql");
    // The set folds equal paths together, so size 1 means that all three requests went to the same
    // endpoint.
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), 1u);
    EXPECT_EQ(transport.Current(), server_.Url(paths[0]));
}

TEST_F(WireProtocol, OnSteamEveryRequestGoesToTheMainEndpointAndAFailureIsFinal) {
    Render::Apis::EnginePlatform::platform = "steam";
    server_.Handle([](const SeenRequest&) { return Answer::Status(503, "down"); });
    auto transport = MakeTransport();
    auto task = transport.GraphqlApiAsync(kBody);
    EXPECT_THROW(Await(task), RequestError);
    // One path only: the 503 causes no second attempt here, and the fallbacks stay untouched at
    // five.
    EXPECT_EQ(Paths(), std::vector<std::string>{"/graphql"});
    EXPECT_EQ(transport.Fallbacks().size(), 5u);
}

TEST_F(WireProtocol, SendsTheIndentedBodyWithTheFixedHeaders) {
    server_.Handle([](const SeenRequest&) { return Answer::Status(200, kOk); });
    auto transport = MakeTransport();
    // The caller's Content-Type must lose to the fixed application/json, while a header the
    // transport does not set, such as Referer, passes through.
    const Json callerHeaders = {{"Content-Type", "text/plain"}, {"Referer", "shop.example"}};
    Await(transport.GraphqlApiAsync(kBody, callerHeaders));
    // Stored after the transport was built, which shows that the token is looked up for each
    // request and not once at construction.
    preferences_->SetString("token", "tok-1");
    Await(transport.GraphqlApiAsync(kBody));

    ASSERT_EQ(server_.Requests().size(), 2u);
    const auto& anonymous = server_.Requests()[0];
    EXPECT_EQ(anonymous.method, "POST");
    EXPECT_EQ(anonymous.body, "{\n  \"query\": \"query { me { uuid } }\",\n  \"variables\": {}\n}");
    EXPECT_EQ(anonymous.headers.Get("Content-Type"), "application/json");
    EXPECT_EQ(anonymous.headers.Get("Accept"), "application/json");
    EXPECT_EQ(anonymous.headers.Get("Referer"), "shop.example");
    EXPECT_FALSE(anonymous.headers.Has("Authorization"));
    EXPECT_EQ(server_.Requests()[1].headers.Get("Authorization"), "Bearer tok-1");
}

TEST_F(WireProtocol, ReadsTheReplyEnvelope) {
    struct Row {
        const char* name;
        int status;
        std::string body;
        bool ok;
        std::string message;  // of the failure
        bool moves;           // to another endpoint
    };
    // The HTTP status decides whether to move, the envelope's code whether the reply is a success.
    // A 401 status moves to another endpoint, while code 401 inside a 200 reply is final. A 400
    // that carries an envelope is read like any other refusal, and a missing code counts as
    // failure.
    const Row rows[] = {
        {"code 0 as a number", 200, kOk, true, "", false},
        {"code 0 as text", 200, R"({"code": "0", "data": {}})", true, "", false},
        {"another code", 200, R"({"code": 401, "errors": [{"message": "Please sign in first"}]})", false,
         "Please sign in first", false},
        {"no code", 200, R"({"data": null, "errors": [{"message": "EMAIL_NOT_FOUND"}]})", false, "EMAIL_NOT_FOUND",
         false},
        {"no errors", 200, R"({"code": 500})", false, "", false},
        {"400 with an envelope", 400, R"({"code": 400, "errors": [{"message": "Cannot query field"}]})", false,
         "Cannot query field", false},
        {"401", 401, R"({"code": 401})", true, "", true},
        {"500", 500, "oops", true, "", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string firstPath;
        server_.Handle([&](const SeenRequest& request) {
            // Which fallback comes first is not assumed: the first path seen in a row gives the
            // row's reply, and any other path answers with success.
            if (firstPath.empty()) firstPath = request.path;
            return request.path == firstPath ? Answer::Status(row.status, row.body) : Answer::Status(200, kOk);
        });
        // The server keeps its requests from row to row, so each row counts only the difference.
        // For the 500 row that is 2: the failing endpoint, then the one that answers.
        const size_t before = server_.Requests().size();
        auto transport = MakeTransport();
        auto task = transport.GraphqlApiAsync(kBody);
        ASSERT_TRUE(Testing::RunUntil([&] { return task.Done(); }));
        if (row.ok) {
            EXPECT_NO_THROW(task.Result());
        } else {
            try {
                task.Result();
                ADD_FAILURE() << "no failure";
            } catch (const RequestError& error) {
                // The message is a std::string, so this compares text and not pointers; a reply
                // without errors gives an empty message.
                EXPECT_EQ(error.what(), row.message);
                EXPECT_EQ(error.kind, RequestError::Kind::Reply);
            }
        }
        EXPECT_EQ(server_.Requests().size() - before, row.moves ? 2u : 1u);
    }
}

TEST_F(WireProtocol, AReplyThatIsNoJsonObjectFailsAsAReplyOfTheWrongForm) {
    // The first body is valid JSON but an array, and the last is an envelope cut off in the
    // middle. Both must give Kind::Format, unlike a well-formed refusal, which gives Kind::Reply.
    for (const std::string body : {"[1, 2]", "not json", "", "{\"code\": 0, \"da"}) {
        SCOPED_TRACE(body);
        server_.Handle([&](const SeenRequest&) { return Answer::Status(200, body); });
        auto transport = MakeTransport();
        auto task = transport.GraphqlApiAsync(kBody);
        try {
            Await(task);
            ADD_FAILURE() << "the reply was taken";
        } catch (const RequestError& error) {
            EXPECT_EQ(error.kind, RequestError::Kind::Format) << error.what();
        }
    }
}

TEST_F(WireProtocol, WithNoEndpointAnsweringEachFallbackIsTriedOnceThenFailuresAreFinal) {
    server_.Handle([](const SeenRequest&) { return Answer::Drop(); });
    auto transport = MakeTransport();
    auto task = transport.GraphqlApiAsync(kBody);
    EXPECT_THROW(Await(task), RequestError);
    // The HTTP layer itself may repeat a request whose connection closed early, so count places.
    auto paths = Paths();
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), 5u);
    // The main endpoint is not a last resort: it stays unused even when all five fallbacks have
    // failed.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/graphql"), 0);
    EXPECT_TRUE(transport.Fallbacks().empty());

    // With the list empty, Current stays at the last fallback tried, and later requests go there
    // alone without starting another round.
    const std::string last = transport.Current();
    const size_t before = server_.Requests().size();
    auto later = transport.GraphqlApiAsync(kBody);
    EXPECT_THROW(Await(later), RequestError);
    for (size_t i = before; i < server_.Requests().size(); ++i) {
        EXPECT_EQ(server_.Url(server_.Requests()[i].path), last);
    }
}

TEST_F(WireProtocol, AStalledRequestEndsAfterFiveSecondsOfTheClockAndMoves) {
    server_.Handle([](const SeenRequest& request) {
        // No endpoint has this path, so every request stalls, including the one made after the
        // move.
        return request.path == "/edge-never" ? Answer::Status(200, kOk) : Answer::Stall();
    });
    auto transport = MakeTransport();
    auto task = transport.GraphqlApiAsync(kBody);
    // The clock is stepped only once the request has arrived, so the five seconds are measured on
    // a request that is under way.
    ASSERT_TRUE(Testing::RunUntil([&] { return server_.Requests().size() == 1; }));
    clock_.Step(4.9);
    Testing::RunUntil([] { return true; });
    EXPECT_FALSE(task.Done());
    EXPECT_EQ(server_.Requests().size(), 1u);
    // 4.9 and 0.1 add up to the five-second limit: the first step must change nothing, and this
    // one must bring the second request.
    clock_.Step(0.1);
    ASSERT_TRUE(Testing::RunUntil([&] { return server_.Requests().size() == 2; }));
    EXPECT_NE(server_.Requests()[0].path, server_.Requests()[1].path);
    EXPECT_FALSE(task.Done());
}

TEST_F(WireProtocol, ARequestThatMustNotRunTwiceFailsButLaterRequestsMove) {
    int stalls = 1;
    // The counter starts at 1, so the first request stalls and each later one is answered.
    server_.Handle([&](const SeenRequest&) { return stalls-- > 0 ? Answer::Stall() : Answer::Status(200, kOk); });
    auto transport = MakeTransport();
    // With once set, a timeout fails the caller instead of repeating the request, since the server
    // may already have acted on it.
    auto purchase = transport.GraphqlApiAsync(kBody, nullptr, PostOptions{.once = true});
    ASSERT_TRUE(Testing::RunUntil([&] { return server_.Requests().size() == 1; }));
    const std::string first = transport.Current();
    clock_.Step(5);
    EXPECT_THROW(Await(purchase), RequestError);
    EXPECT_EQ(server_.Requests().size(), 1u);
    // The stalled endpoint is given up all the same, so the next ordinary request starts at a new
    // one.
    EXPECT_NE(transport.Current(), first);

    Await(transport.GraphqlApiAsync(kBody));
    EXPECT_EQ(server_.Url(server_.Requests().back().path), transport.Current());
}

TEST_F(WireProtocol, LogsFailuresWithoutTokensOrTheBody) {
    server_.Handle([](const SeenRequest&) {
        // The non-zero code makes this a failure although data is present, so the response is
        // logged with tokens at two depths in it.
        return Answer::Status(200, R"({"code": 7, "data": {"firebaseLogin": {"uuid": "u-9", "token": "tok-secret",
            "firebase": {"refreshToken": "ref-secret"}}}, "errors": [{"message": "partly"}]})");
    });
    preferences_->SetString("token", "bearer-secret");
    // Capturing starts before the request is made, so that its POST line is caught too.
    Testing::LogCapture log;
    auto transport = MakeTransport();
    const Json body = {{"query", "mutation { x }"}, {"variables", {{"password", "pw-secret"}}}};
    auto task = transport.GraphqlApiAsync(body);
    EXPECT_THROW(Await(task), RequestError);

    EXPECT_TRUE(log.Contains("POST " + transport.Current()));
    EXPECT_TRUE(log.Contains("7, URL:" + transport.Current() + ", response "));
    // The harmless uuid must appear, which shows that the response is logged with its tokens taken
    // out and not left out as a whole.
    EXPECT_TRUE(log.Contains("u-9"));
    for (const char* secret : {"tok-secret", "ref-secret", "bearer-secret", "pw-secret"}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

TEST(WireProtocolRules, OnlyHttpsOrLoopbackEndpointsAreAccepted) {
    using Render::Apis::IsSafeEndpoint;
    EXPECT_TRUE(IsSafeEndpoint("https://api.example.com/graphql"));
    EXPECT_TRUE(IsSafeEndpoint("http://127.0.0.1:8080/graphql"));
    EXPECT_TRUE(IsSafeEndpoint("http://localhost/graphql"));
    EXPECT_FALSE(IsSafeEndpoint("http://api.example.com/graphql"));
    // A loopback host excuses plain http only; another scheme is refused there too.
    EXPECT_FALSE(IsSafeEndpoint("ftp://127.0.0.1/graphql"));
    EXPECT_FALSE(IsSafeEndpoint(""));
    // The main endpoint passes, so the exception is due to the single plain-http fallback: one bad
    // entry rejects the whole set.
    EXPECT_THROW(Render::Apis::CheckEndpoints({"https://a.example/graphql", {"http://b.example/graphql"}}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace ApiTests
