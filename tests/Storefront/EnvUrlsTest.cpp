/*
 * Feeds parsed server replies to EnvUrls and reads its sections back. One test uses a reply with a
 * named object per section, the other a list whose elements say in platform_key where they belong.
 * Both start from a fresh EnvUrls, so a null field means that no reply filled it.
 */
#include <gtest/gtest.h>

#include "Storefront/EnvUrls.h"

namespace StorefrontTests {
namespace {

using Render::View::EnvUrls;

TEST(EnvUrls, TheFirstConfigurationFillsItsFourSections) {
    EnvUrls env;
    env.FillFromConfig(Core::Json::parse(R"({"code": 0, "data": {"getConfig": {
        "env": "dev",
        "quillo": {"baseUrl": "https://shop", "cdnBaseUrl": "https://cdn", "classifyDomain": "q",
                   "storageBaseUrl": "https://store", "apiBaseUrl": "https://not-copied"},
        "vellum": {"baseUrl": "https://vellum", "cdnBaseUrl": null},
        "pay": {"baseUrl": "https://pay"},
        "account": {"baseUrl": "https://account", "apiGraphQLUrl": "https://account/graphql"}}}})"));
    EXPECT_EQ(env.EnvName, "dev");
    EXPECT_EQ(env.Platform.baseUrl, "https://shop");
    EXPECT_EQ(env.Platform.storageBaseUrl, "https://store");
    // The reply does carry apiBaseUrl under "quillo", but this section copies a fixed choice of
    // keys and leaves that one out.
    EXPECT_TRUE(env.Platform.apiBaseUrl.IsNull());
    EXPECT_EQ(env.Vellum.baseUrl, "https://vellum");
    EXPECT_TRUE(env.Vellum.cdnBaseUrl.IsNull());
    EXPECT_EQ(env.Pay.baseUrl, "https://pay");
    EXPECT_EQ(env.Account.apiGraphQLUrl, "https://account/graphql");
    EXPECT_TRUE(env.Account.Name.IsNull());
}

TEST(EnvUrls, TheSecondConfigurationTakesKnownKeysLastOneWinning) {
    EnvUrls env;
    env.EnvName = "kept";
    env.FillFromConfig2(Core::Json::parse(R"({"code": 0, "data": {"getConfig2": {"env": "prod", "list": [
        {"platform_key": "pay", "baseUrl": "https://pay-1", "cdnBaseUrl": "https://cdn-1"},
        {"platform_key": "quillo", "baseUrl": "https://shop"},
        {"platform_key": "pay", "baseUrl": "https://pay-2"},
        {"platform_key": "account", "storageApiGraphQLUrl": "https://account/storage"}]}}})"));
    // Unlike the first configuration, this one ignores the reply's "env", so "prod" does not
    // replace the earlier name.
    EXPECT_EQ(env.EnvName, "kept");
    EXPECT_EQ(env.Pay.baseUrl, "https://pay-2");
    EXPECT_TRUE(env.Pay.cdnBaseUrl.IsNull()) << "the second element overwrites every field";
    // "quillo" fills Platform in the first configuration but is not a known platform_key here.
    EXPECT_TRUE(env.Platform.baseUrl.IsNull());
    EXPECT_EQ(env.Account.storageApiGraphQLUrl, "https://account/storage");

    env.FillFromConfig2(Core::Json::parse(R"({"data": null})"));
    EXPECT_EQ(env.Pay.baseUrl, "https://pay-2") << "a reply without a list changes nothing";
}

}  // namespace
}  // namespace StorefrontTests
