// Every operation of both storefront clients, run in order against the real GraphQL
// executor of the local storefront: each document must be accepted as written and
// its result read where the screens read it.
#include <gtest/gtest.h>

#include <functional>

#include "LocalStorefront.h"
#include "Render/Apis/Request.h"
#include "Render/Utils/Json.h"

namespace StorefrontTests {
namespace {

using Render::Apis::MobileRequest;
using Render::Apis::Request;
using Render::Utils::JSON;

// The suite adds nothing to the fixture but its own name. SetUp has already cleared the server's
// faults and installed MobileRequest with this test's services before the body runs.
class ClientOperations : public StorefrontTest {};

/// What later rows need of earlier results.
struct Context {
    // Filled by the checks as the rows go: uuid by FirebaseSignUp, cart by both AddCartStore rows,
    // wish by AddWishList, comment by AddStoreComment. The email is set while FirebaseSignUp runs,
    // and only the password is there from the start. A field read before its row has passed is
    // still empty.
    std::string email, password, uuid, cart, comment, wish;
};

// The request is held as a function, not as a started task, so that it is made only when its turn
// comes and sees what earlier checks put into the Context.
struct Row {
    // Labels failures, and the loop also compares it to pick the row that needs money first, so
    // renaming "AddCartCheckOut" here means changing the loop too.
    const char* name;
    std::function<Core::Task<Json>(Context&)> run;
    /// Reads the result as its screen does; fails the row when it cannot.
    std::function<void(const Json&, Context&)> check;
};

// Turns a missing path into an exception, which the loop reports as a failure of the current row.
// The reference points into `value`, so it is good only while that document lives. A path mixes
// members and indexes: "account[0].balance" takes the member account, its first entry, then that
// entry's balance.
const Json& At(const Json& value, std::string_view path) {
    const Json* found = JSON::Get(value, path);
    // The whole document goes into the message, so that a failed row shows what came back as well
    // as what was looked for.
    if (!found) throw std::runtime_error("nothing at " + std::string(path) + " in " + value.dump());
    return *found;
}

// One test and not one per operation, because the rows share an account and hand each other ids
// through the Context. A new row belongs after those whose results it reads, and before those that
// would change what it expects.
TEST_F(ClientOperations, EveryDocumentIsAcceptedAndItsResultRead) {
    // SetUp installs only MobileRequest. The engine rows at the end go through Request, which
    // needs its own install; TearDown uninstalls both.
    Request::Install(server_->Settings().endpoints, Services());
    Context context{.password = password_};
    // The row lambdas capture this string and `condition` by reference, so both must be declared
    // outside the table and outlive the loop.
    const std::string base = server_->Base();
    // One filter, tag_id = 4, as the single entry of `list`; the outer logicalOp belongs to the
    // list, the inner one to the filter itself.
    const Json condition = {{"logicalOp", "and"},
                            {"list", {{{"op", "="}, {"field", "tag_id"}, {"operand", 4}, {"logicalOp", "and"}}}}};

    // The order matters. For example, the first AddCartStore stores a cart uuid, two finds look it
    // up, DelCartStore removes it, and "AddCartStore again" replaces c.cart with a new entry,
    // without which the checkout would be given a deleted one.
    const std::vector<Row> rows = {
        {"FirebaseSignUp",
         [&](Context& c) {
             // The test folder's name keeps the address apart from those of other tests on the
             // same suite-wide server. It is stored in the Context because the later logins, the
             // password reset and the balance control must name the same account.
             c.email = "every-op." + dir_.filename().string() + "@example.com";
             // Lowered before the first use, so that every later row sends the same spelling. The
             // cast to unsigned char is needed because tolower is undefined for negative char
             // values.
             for (auto& ch : c.email) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
             return MobileRequest::FirebaseSignUp(c.email, c.password, "en-US");
         },
         [](const Json& user, Context& c) {
             // The reference for the identity checks: both logins, QueryMe and the engine's logins
             // must all come back with this uuid, which shows that they reached the same account.
             c.uuid = At(user, "uuid");
             // A new account starts without money. QueryMe expects 0 as well, so nothing may add
             // to the balance before that row.
             EXPECT_EQ(At(user, "account[0].balance"), 0);
         }},
        {"FirebaseLogin", [](Context& c) { return MobileRequest::FirebaseLogin(c.email, c.password, "en-US"); },
         [](const Json& user, Context& c) { EXPECT_EQ(At(user, "uuid"), c.uuid); }},
        {"FirebaseSignin", [](Context& c) { return MobileRequest::FirebaseSignin(c.email, c.password, "en-US", 1); },
         [](const Json& user, Context& c) { EXPECT_EQ(At(user, "uuid"), c.uuid); }},
        {"FirebaseSendEmailVerification",
         [](Context&) { return MobileRequest::FirebaseSendEmailVerification("en-US"); },
         [](const Json& result, Context&) { EXPECT_TRUE(result.is_object()); }},
        {"FirebaseSendPasswordResetEmail",
         [](Context& c) { return MobileRequest::FirebaseSendPasswordResetEmail(c.email, "en-US"); },
         [](const Json& reply, Context&) { EXPECT_EQ(At(reply, "data.firebaseSendPasswordResetEmail.sent"), true); }},
        {"SetUserCountry", [](Context&) { return MobileRequest::SetUserCountry("TW"); },
         [](const Json& reply, Context&) { EXPECT_EQ(At(reply, "data.setUserCountry.country"), "TW"); }},
        {"SetUserRegister", [](Context&) { return MobileRequest::SetUserRegister("unity", "en-US"); },
         [](const Json& reply, Context&) { EXPECT_EQ(At(reply, "data.setUserRegister.meta.lang"), "en-US"); }},
        {"QueryMe", [](Context&) { return MobileRequest::QueryMe("player"); },
         [](const Json& me, Context& c) {
             EXPECT_EQ(At(me, "uuid"), c.uuid);
             EXPECT_EQ(JSON::IntGet(me, "account[0].balance"), 0);
         }},
        {"SetUser", [](Context& c) { return MobileRequest::SetUser(c.uuid, "Reader", ""); },
         [](const Json& reply, Context&) {
             // The nickname passed to SetUser is read back from the reply, where each profile
             // entry wraps its content in a `value` member.
             EXPECT_EQ(At(reply, "data.setUser.profile.nickname.value"), "Reader");
             EXPECT_EQ(At(reply, "data.setUser.profile.head.value"), "");
         }},
        {"firebaseRefreshToken", [](Context&) { return MobileRequest::firebaseRefreshToken(); },
         [](const Json& reply, Context&) {
             // Only the type is checked, since the test has no token value to compare with.
             EXPECT_TRUE(At(reply, "data.firebaseRefreshToken.access_token").is_string());
         }},
        {"GetConfig", [](Context&) { return MobileRequest::GetConfig(); },
         [&](const Json& reply, Context&) { EXPECT_EQ(At(reply, "data.getConfig.pay.baseUrl"), base + "/pay"); }},
        {"getConfig2", [](Context&) { return MobileRequest::getConfig2(); },
         [](const Json& reply, Context&) { EXPECT_EQ(At(reply, "data.getConfig2.list[1].platform_key"), "vellum"); }},
        {"GetCountryList", [](Context&) { return MobileRequest::GetCountryList(); },
         [](const Json& list, Context&) { EXPECT_TRUE(At(list, "[0].alpha2Code").is_string()); }},
        {"GetGameJson", [&](Context&) { return MobileRequest::GetGameJson(base + "/cdn/games/1.json"); },
         [](const Json& game, Context&) { EXPECT_TRUE(game.is_object()); }},
        {"FindStore by id",
         [](Context&) {
             return MobileRequest::FindStore(std::vector<int>{3, 1});
         },
         [](const Json& reply, Context&) {
             // The ids were asked for as 3, 1, which is not ascending, so these two lines also
             // check that the answer keeps the order of the request.
             EXPECT_EQ(At(reply, "data.findStore.list[0].id"), 3);
             EXPECT_EQ(At(reply, "data.findStore.list[1].id"), 1);
         }},
        {"FindStore", [](Context&) { return MobileRequest::FindStore(); },
         [](const Json& reply, Context&) { EXPECT_GE(JSON::JArrayGet(reply, "data.findStore.list").size(), 8u); }},
        {"FindStore_Condition", [&](Context&) { return MobileRequest::FindStore_Condition(condition); },
         [](const Json& reply, Context&) {
             // Reading list[0] through At makes an empty result a failure: the filter has to match
             // at least one entry.
             EXPECT_TRUE(At(reply, "data.findStore.list[0].platform_key").is_string());
         }},
        {"FindStoreByKeywords", [](Context&) { return MobileRequest::FindStoreByKeywords({"ferry"}); },
         [](const Json& reply, Context&) { EXPECT_EQ(At(reply, "data.findStore.list[0].id"), 1); }},
        {"FindStoreAssetBundleUrl", [](Context&) { return MobileRequest::FindStoreAssetBundleUrl(1, "android"); },
         [](const Json& reply, Context&) {
             EXPECT_NE(At(reply, "data.findStoreAssetBundleUrl[0].trial_app.url"), "");
         }},
        {"AddCartStore", [](Context&) { return MobileRequest::AddCartStore(2); },
         [](const Json& reply, Context& c) { c.cart = At(reply, "data.addCartStore.uuid"); }},
        {"FindCartStore by user", [](Context& c) { return MobileRequest::FindCartStore(c.uuid); },
         [](const Json& reply, Context& c) { EXPECT_EQ(At(reply, "data.findCartStore.list[0].uuid"), c.cart); }},
        {"FindCartStore by state", [](Context& c) { return MobileRequest::FindCartStore(c.uuid, 0); },
         [](const Json& reply, Context& c) { EXPECT_EQ(At(reply, "data.findCartStore.list[0].uuid"), c.cart); }},
        {"DelCartStore", [](Context& c) { return MobileRequest::DelCartStore(c.cart); },
         [](const Json& reply, Context& c) { EXPECT_EQ(At(reply, "data.delCartStore"), c.cart); }},
        {"AddCartStore again", [](Context&) { return MobileRequest::AddCartStore(2); },
         [](const Json& reply, Context& c) { c.cart = At(reply, "data.addCartStore.uuid"); }},
        {"AddCartCheckOut", [](Context& c) { return MobileRequest::AddCartCheckOut({c.cart}); },
         [](const Json& reply, Context&) {
             // The entry comes from "AddCartStore again", which added store 2, and the loop has
             // just set the balance to 1000. FindStoreOrder next expects the same store at
             // list[0], so it stays ahead of AddStoreOrder, which adds an order for store 3.
             EXPECT_EQ(At(reply, "data.addCartCheckout.cart_checkout_store[0].store_id"), 2);
         }},
        {"FindStoreOrder", [](Context& c) { return MobileRequest::FindStoreOrder(c.uuid, 1); },
         [](const Json& reply, Context&) { EXPECT_EQ(At(reply, "data.findStoreOrder.list[0].store_id"), 2); }},
        {"AddStoreOrder", [](Context&) { return MobileRequest::AddStoreOrder(3, 1, 400); },
         [](const Json& reply, Context&) { EXPECT_EQ(At(reply, "data.addStoreOrder.price"), 400); }},
        {"AddWishList", [](Context&) { return MobileRequest::AddWishList(4); },
         [](const Json& reply, Context& c) { c.wish = At(reply, "data.addWishlist.uuid"); }},
        {"DelWishList", [](Context& c) { return MobileRequest::DelWishList(c.wish); },
         [](const Json& reply, Context& c) { EXPECT_EQ(At(reply, "data.delWishlist"), c.wish); }},
        {"AddStoreComment", [](Context&) { return MobileRequest::AddStoreComment(2, 1, "Lovely forest."); },
         [](const Json& reply, Context& c) { c.comment = At(reply, "data.addStoreComment.uuid"); }},
        {"SetStoreComment", [](Context& c) { return MobileRequest::SetStoreComment(c.comment, -1, "Still lovely."); },
         [](const Json& reply, Context&) { EXPECT_EQ(At(reply, "data.setStoreComment.vote"), -1); }},
        {"FindStoreComment", [](Context&) { return MobileRequest::FindStoreComment(2); },
         [](const Json& reply, Context& c) {
             // The position in the list is not assumed, as other comments may stand beside the one
             // this test wrote; it is enough that its uuid turns up somewhere.
             bool found = false;
             for (const auto& item : JSON::JArrayGet(reply, "data.findStoreComment.list"))
                 found |= item["uuid"] == c.comment;
             EXPECT_TRUE(found);
         }},
        {"FindArticle", [](Context&) { return MobileRequest::FindArticle({"7c9e2f10-3b4d-4a6e-9f21-5d8c00000001"}); },
         [](const Json& reply, Context&) { EXPECT_TRUE(At(reply, "data.findArticle.list[0].headline").is_string()); }},
        {"FindArticleByKeyWords", [](Context&) { return MobileRequest::FindArticleByKeyWords({"festival"}); },
         [](const Json& reply, Context&) { EXPECT_TRUE(At(reply, "data.findArticle.totalCount").is_number()); }},
        {"FindPaymentProvider", [](Context&) { return MobileRequest::FindPaymentProvider(0); },
         [](const Json& reply, Context&) {
             // This needs at least one provider with a key. The "by method" row below asks only
             // for an array, so it also passes when no provider matches "card".
             EXPECT_TRUE(At(reply, "data.findPaymentProvider.list[0].provider_key").is_string());
         }},
        {"FindPaymentProvider by method", [](Context&) { return MobileRequest::FindPaymentProvider(0, "card"); },
         [](const Json& reply, Context&) { EXPECT_TRUE(At(reply, "data.findPaymentProvider.list").is_array()); }},
        {"FindPaymentMethod", [](Context&) { return MobileRequest::FindPaymentMethod("wap"); },
         [](const Json& reply, Context&) { EXPECT_TRUE(At(reply, "data.findPaymentMethod").is_array()); }},
        {"preRechargeAccount", [](Context&) { return MobileRequest::preRechargeAccount("USD", 10); },
         [](const Json& reply, Context&) { EXPECT_EQ(At(reply, "data.preRechargeAccount[0].currency_id"), "USD"); }},
        {"FindCalssify", [](Context&) { return MobileRequest::FindCalssify("quillo/configuration/pages/index"); },
         [](const Json& reply, Context&) { EXPECT_TRUE(At(reply, "data.findClassify.list[0].value").is_object()); }},
        {"GetStoreConfig", [](Context&) { return MobileRequest::GetStoreConfig(1, "render"); },
         [](const Json& config, Context&) { EXPECT_EQ(At(config, "sign.android.platform"), "android"); }},
        {"AddStorePlayTime", [](Context&) { return MobileRequest::AddStorePlayTime(1, "trial"); },
         [](const Json& record, Context&) { EXPECT_TRUE(At(record, "uuid").is_string()); }},
        {"SetStorePlayTime", [](Context&) { return MobileRequest::SetStorePlayTime(1); },
         [](const Json& record, Context&) { EXPECT_TRUE(At(record, "uuid").is_string()); }},

        // The engine's client, on its own transport.
        {"engine FirebaseLogin", [](Context& c) { return Request::FirebaseLogin(c.email, c.password, "en-US"); },
         [](const Json& user, Context& c) { EXPECT_EQ(At(user, "uuid"), c.uuid); }},
        {"engine FirebaseSignin", [](Context& c) { return Request::FirebaseSignin(c.email, c.password, "en-US", 1); },
         [](const Json& user, Context& c) { EXPECT_EQ(At(user, "uuid"), c.uuid); }},
        {"engine FirebaseSendEmailVerification",
         [](Context&) { return Request::FirebaseSendEmailVerification("en-US"); },
         [](const Json& result, Context&) { EXPECT_TRUE(result.is_object()); }},
        {"engine FirebaseSendPasswordResetEmail",
         [](Context& c) { return Request::FirebaseSendPasswordResetEmail(c.email, "en-US"); },
         [](const Json& result, Context&) { EXPECT_EQ(At(result, "sent"), true); }},
        {"engine GetStoreConfig", [](Context&) { return Request::GetStoreConfig(1, "render"); },
         [](const Json& config, Context&) { EXPECT_EQ(At(config, "sign.android.platform"), "android"); }},
        {"engine AddStorePlayTime", [](Context&) { return Request::AddStorePlayTime(2, "full"); },
         [](const Json& record, Context&) { EXPECT_TRUE(At(record, "uuid").is_string()); }},
        {"engine SetStorePlayTime", [](Context&) { return Request::SetStorePlayTime(2); },
         [](const Json& record, Context&) { EXPECT_TRUE(At(record, "uuid").is_string()); }},
    };

    // Strictly one at a time: a row's task is done and its check has filled the Context before the
    // next row builds its request.
    for (const auto& row : rows) {
        // Failures raised inside the row's lambdas carry this name too, which matters because many
        // rows share the same expectations.
        SCOPED_TRACE(row.name);
        // The account has held 0 since sign-up, and earlier rows assert that, so the money arrives
        // only now. The string_view makes this a comparison of text and not of pointers, and an
        // exact one: "AddCartStore again" does not match.
        if (std::string_view(row.name) == "AddCartCheckOut")
            server_->Control("user", {{"email", context.email}, {"balance", 1000}});
        auto task = row.run(context);
        // A request that never finishes ends the whole test here, after RunUntil's 20 seconds, and
        // the remaining rows are not run. A failed check, by contrast, lets the loop go on.
        ASSERT_TRUE(RunUntil([&] { return task.Done(); }));
        // Result() is called inside the try as well, so an exception from it is reported like one
        // from At or from a failed conversion in the check.
        try {
            row.check(task.Result(), context);
        } catch (const std::exception& error) {
            // The failure is not fatal, but the Context field this row should have filled may stay
            // empty, and rows that need it can then fail in turn. Start with the first failure.
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
}  // namespace StorefrontTests
