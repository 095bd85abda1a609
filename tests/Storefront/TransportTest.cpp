// The storefront client's transport against the local storefront's injected faults.
#include <gtest/gtest.h>

#include "LocalStorefront.h"
#include "Render/Utils/Json.h"

namespace StorefrontTests {
namespace {

using Render::Apis::MobileRequest;
using Render::Apis::RequestError;
using Render::Utils::JSON;

class ClientTransport : public StorefrontTest {};

TEST_F(ClientTransport, FailedTransfersMoveThroughTheFallbacks) {
    SignUp("mover");
    // The fault covers two replies, so QueryMe is refused twice, moves on each time and is
    // answered at the third try, without the caller seeing an error.
    server_->Fault({{"mode", "status"}, {"status", 503}, {"path", "/edge"}, {"count", 2}});
    const auto before = MobileRequest::Transport().Current();
    EXPECT_NO_THROW(Await(MobileRequest::QueryMe("player")));
    EXPECT_EQ(MobileRequest::Transport().Fallbacks().size(), 2u);
    EXPECT_NE(MobileRequest::Transport().Current(), before);
}

TEST_F(ClientTransport, A400ReplyIsReadAndOnlyStatusesAbove400Move) {
    SignUp("statuses");
    struct Row {
        int status;
        bool moves;
    };
    // 400 and 401 sit on either side of the limit: the first is read as an answer, the second
    // already counts as a failed transfer.
    for (const Row row : {Row{400, false}, Row{401, true}, Row{500, true}}) {
        SCOPED_TRACE(row.status);
        // Read anew for each row, because a move uses up a fallback for good: the 500 row starts
        // with one fewer than the 401 row did.
        const size_t left = MobileRequest::Transport().Fallbacks().size();
        // The braces build {"code": 400, "errors": [{"message": ...}]}, a list with one error,
        // whose message the client is expected to throw as its own.
        const Json envelope = {{"code", row.status}, {"errors", {{{"message", "Refused with a reason"}}}}};
        server_->Fault({{"mode", "status"}, {"status", row.status}, {"path", "/edge"}, {"body", envelope.dump()}});
        auto task = MobileRequest::QueryMe("player");
        if (row.moves) {
            EXPECT_NO_THROW(Await(task));
        } else {
            try {
                Await(task);
                ADD_FAILURE() << "no failure";
            } catch (const RequestError& error) {
                EXPECT_STREQ(error.what(), "Refused with a reason");
            }
        }
        EXPECT_EQ(MobileRequest::Transport().Fallbacks().size(), row.moves ? left - 1 : left);
    }
}

TEST_F(ClientTransport, AnOrderThatTimesOutIsChargedOnce) {
    const Json user = SignUp("buyer");
    server_->Control("user", {{"email", email_}, {"balance", 1000}});
    // Both helpers send a real request each time they are called, so they are used only when no
    // stall is waiting for the next request.
    const auto balance = [&] { return JSON::IntGet(Await(MobileRequest::QueryMe("player")), "account[0].balance"); };
    const auto orders = [&] {
        return JSON::JArrayGet(Await(MobileRequest::FindStoreOrder(user["uuid"], 1)), "data.findStoreOrder.list")
            .size();
    };

    server_->Fault({{"mode", "stall"}, {"path", "/edge"}});
    // Stalled() is compared with this starting value, not with zero, as the server object may have
    // counted stalls before.
    const int stalled = server_->Stalled();
    const std::string first = MobileRequest::Transport().Current();
    auto order = MobileRequest::AddStoreOrder(3, 1, 400);
    // The clock may move only once the server holds the order; that way the time-out hits a
    // request that has arrived, the case where sending again could charge twice.
    ASSERT_TRUE(RunUntil([&] { return server_->Stalled() > stalled; }));
    clock_.Step(5);
    try {
        Await(order);
        ADD_FAILURE() << "no failure";
    } catch (const RequestError& error) {
        EXPECT_EQ(error.kind, RequestError::Kind::Transport);
    }
    // Not sent again: later requests go to the next endpoint, and nothing was bought.
    EXPECT_NE(MobileRequest::Transport().Current(), first);
    // A second sending would show up here as another stall or, had the fault been used up, below
    // as an order and a balance of 600.
    EXPECT_EQ(server_->Stalled(), stalled + 1);
    EXPECT_EQ(orders(), 0u);
    EXPECT_EQ(balance(), 1000);

    // A request that may safely run twice is sent again instead.
    server_->Fault({{"mode", "stall"}, {"path", "/edge"}});
    auto me = MobileRequest::QueryMe("player");
    // The order left the count at stalled + 1, so this waits for the stall of QueryMe itself.
    ASSERT_TRUE(RunUntil([&] { return server_->Stalled() > stalled + 1; }));
    clock_.Step(5);
    EXPECT_NO_THROW(Await(me));

    Await(MobileRequest::AddStoreOrder(3, 1, 400));
    EXPECT_EQ(orders(), 1u);
    // 1000 less one order of 400: the order that timed out took nothing, and this one was charged
    // once.
    EXPECT_EQ(balance(), 600);
}

}  // namespace
}  // namespace StorefrontTests
