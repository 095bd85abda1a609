/*
 * Reads small JSON documents into StoreInfo, Author and StorePrice through FromJson and checks
 * what a record holds where the document says little or nothing. Keys that are missing, and nested
 * records or lists that are null, leave the defaults in place, while a value of the wrong kind or
 * a null document throws DocumentError. The tests share no state: each builds its records from
 * literals, so they can run in any order.
 */
#include "Storefront/StoreRecords.h"

#include <gtest/gtest.h>

#include "Core/Json.h"

namespace {

using Core::Json;
using Render::Structs::FromJson;

TEST(StoreRecords, ReadAStoreEntrysTextsWithTheirDefaults) {
    const auto bare = FromJson<StoreInfo>(Json::parse(R"({"id": 5, "store_id": 2, "language": "en-US",
        "name": "The Ferry", "labels": ["night", "harbour"]})"));
    EXPECT_FALSE(bare.data.Present());
    // Texts that were not given print as nothing after their equals sign, and the labels are
    // joined with a comma and a space inside brackets.
    EXPECT_EQ(bare.ToString(),
              "StoreInfo: ID=5, UUID=, StoreID=2, Language=en-US, Name=The Ferry, Brief=, Introduction=, "
              "Labels=[night, harbour], CreatedAt=, UpdatedAt=");

    const auto withData = FromJson<StoreInfo>(Json::parse(R"({"data": {"screenshots": ["/s/1.png"]}})"));
    ASSERT_TRUE(withData.data.Present());
    EXPECT_EQ(withData.data->cover, "");
    // Two kinds of default: a missing cover is an empty text, a missing name is a null value, so
    // code that reads name has to allow for null.
    EXPECT_TRUE(withData.data->name.IsNull());
    EXPECT_EQ(Render::Structs::Items(withData.data->screenshots).size(), 1u);
}

TEST(StoreRecords, AnAuthorWithoutAProfileKeepsEmptyEntries) {
    const auto author = FromJson<Author>(Json::parse(R"({"uuid": "a-1", "social": {},
        "profile": {"nickname": {"show": "always", "value": "Wren"}}, "metadata": []})"));
    EXPECT_EQ(author.profile.nickname.value, "Wren");
    EXPECT_EQ(author.profile.nickname.type, "");
    EXPECT_EQ(author.profile.head.value, "");
    // Even an empty object is a valid author; no key is required.
    EXPECT_EQ(FromJson<Author>(Json::object()).uuid, "");

    const auto price = FromJson<StorePrice>(Json::parse(R"({"country": "tw", "quillocoin": 120})"));
    EXPECT_EQ(price.quillocoin, 120);
}

TEST(StoreRecords, NullNestedRecordsAndListsReadAsAbsent) {
    const auto author =
        FromJson<Author>(Json::parse(R"({"uuid": "a-2", "social": null, "profile": null, "metadata": null})"));
    EXPECT_EQ(author.uuid, "a-2");
    EXPECT_EQ(author.profile.nickname.value, "");  // the defaults stay
    // The default of show is not null, so this fails if the null profile were copied over the
    // defaults instead of being skipped.
    EXPECT_FALSE(author.profile.head.show.IsNull());
    EXPECT_TRUE(Render::Structs::Items(author.metadata).empty());

    // A null beside a filled entry affects only itself: head keeps its defaults and nickname is
    // still read.
    const auto partly = FromJson<Author>(Json::parse(R"({"profile": {"head": null, "nickname": {"value": "Wren"}}})"));
    EXPECT_EQ(partly.profile.nickname.value, "Wren");
    EXPECT_EQ(partly.profile.head.value, "");

    const auto info = FromJson<StoreInfo>(Json::parse(R"({"id": 7, "data": null, "labels": null})"));
    EXPECT_EQ(info.id, 7);
    EXPECT_FALSE(info.data.Present());

    // A wrong kind still fails, and so does a reply that is null as a whole.
    EXPECT_THROW(FromJson<Author>(Json::parse(R"({"profile": "Wren"})")), Render::Structs::DocumentError);
    EXPECT_THROW(FromJson<Author>(Json(nullptr)), Render::Structs::DocumentError);
}

}  // namespace
