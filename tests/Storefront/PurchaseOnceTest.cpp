// A purchase goes out once. The server reads it and closes the kept-alive
// connection without a reply: neither the HTTP layer below the client nor the
// client's move to another endpoint may send it again.
#include <gtest/gtest.h>

#include "HttpServer.h"
#include "LocalStorefront.h"

namespace StorefrontTests {
namespace {

using Render::Apis::MobileRequest;
using Testing::Answer;
using Testing::SeenRequest;

class PurchaseOnce : public StorefrontTest {
protected:
    void SetUp() override {
        StorefrontTest::SetUp();
        Render::Apis::StorefrontSettings settings;
        settings.endpoints.main = scripted_.Url("/graphql");
        for (int n = 1; n <= 5; ++n)
            settings.endpoints.fallbacks.push_back(scripted_.Url("/edge" + std::to_string(n) + "/graphql"));
        MobileRequest::Install(settings, Services());
    }
    size_t Seen(const std::string& operation) const {
        size_t count = 0;
        for (const auto& request : scripted_.Requests()) count += request.body.find(operation) != std::string::npos;
        return count;
    }
    Testing::HttpServer scripted_;
};

TEST_F(PurchaseOnce, AConnectionClosedAfterThePurchaseWasReadDoesNotSendItAgain) {
    struct Row {
        const char* operation;
        std::function<Core::Task<Json>()> send;
    } rows[] = {
        {"addStoreOrder", [] { return MobileRequest::AddStoreOrder(1, 1, 120); }},
        {"addCartCheckout",
         [] {
             return MobileRequest::AddCartCheckOut({"cart-1", "cart-2"});
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.operation);
        scripted_.Handle([&](const SeenRequest& request) {
            if (request.body.find(row.operation) != std::string::npos) return Answer::Drop();
            return Answer::Status(200, R"({"code": 0, "data": {"getConfig": {}}})");
        });
        // A first request leaves a connection kept alive for the purchase to reuse.
        Await(MobileRequest::GetConfig());
        auto purchase = row.send();
        EXPECT_ANY_THROW(Await(purchase));
        EXPECT_EQ(Seen(row.operation), 1u);
    }
}

TEST_F(PurchaseOnce, APurchaseAnsweredArrivesWholeOnTheKeptConnection) {
    scripted_.Handle([](const SeenRequest&) {
        return Answer::Status(200, R"({"code": 0, "data": {"addStoreOrder": {"uuid": "order-1"}}})");
    });
    Await(MobileRequest::GetConfig());
    const Json reply = Await(MobileRequest::AddStoreOrder(3, 1, 150));
    EXPECT_EQ(reply["data"]["addStoreOrder"]["uuid"], "order-1");
    ASSERT_EQ(Seen("addStoreOrder"), 1u);
    const SeenRequest& sent = scripted_.Requests().back();
    EXPECT_EQ(sent.headers.Get("Content-Length"), std::to_string(sent.body.size()));
    EXPECT_EQ(Json::parse(sent.body)["variables"]["store_order"], Json({{"store_id", 3}, {"type", 1}, {"price", 150}}));
}

}  // namespace
}  // namespace StorefrontTests
