/*
 * Checks path lookup, replacement, typed reads, parsing and printing of JSON values. Most cases
 * read one shared sample document, or a small literal parsed on the spot, and compare the result
 * with parsed JSON text. Lookups hand back a pointer into the document, so some checks compare
 * addresses instead of values. A missing value, a malformed path and a value of the wrong kind are
 * kept apart as three different outcomes.
 */
#include <gtest/gtest.h>

#include "Render/Utils/Json.h"

using Core::Json;
using Render::Utils::JSON;
using Render::Utils::JsonPathError;

namespace {

Json Sample() {
    return JSON::Parse(R"({"a": [{"b": 1}, {"b": 2, "c": "x"}], "errors": [{"message": "m"}], "n": null})");
}

// A found JSON null and a missing value differ: "n" yields a pointer to null, while "c" and
// "a.5.b" yield nullptr. Negative steps count from the end, so a[-1] is the second of the two
// entries.
TEST(Json, GetReachesByMemberQueryAndNumericStep) {
    const Json doc = Sample();
    struct Row {
        const char* path;
        const char* expected;  // JSON text, or nullptr for none
    } rows[] = {
        {"a.0.b", "1"},
        {"a[1].b", "2"},
        {"$.a[-1].c", "\"x\""},
        {"a[?(@.c == 'x')].b", "2"},
        {"a[?(@.b > 1)].b", "2"},
        {"errors.0.message", "\"m\""},
        {"errors[0]['message']", "\"m\""},
        {"..message", "\"m\""},
        {"a", R"([{"b":1},{"b":2,"c":"x"}])"},
        {"n", "null"},
        {"c", nullptr},
        {"a.5.b", nullptr},
        {"", nullptr},  // the whole value, checked below
    };
    for (const auto& row : rows) {
        // The empty path is compared by address after the loop, because equal content would not
        // prove that the document itself came back.
        if (std::string_view(row.path).empty()) continue;
        const Json* found = JSON::Get(doc, row.path);
        if (!row.expected) {
            EXPECT_EQ(found, nullptr) << row.path;
        } else {
            ASSERT_NE(found, nullptr) << row.path;
            EXPECT_EQ(*found, Json::parse(row.expected)) << row.path;
        }
    }
    EXPECT_EQ(JSON::Get(doc, ""), &doc);
    EXPECT_EQ(JSON::Get(static_cast<const Json*>(nullptr), "a"), nullptr);

    const Json list = JSON::Parse(R"([{"name": "first"}])");
    EXPECT_EQ(*JSON::Get(list, "0.name"), "first");
}

// The wildcard matches both entries of "a", so no single value can be named. Asking a list or a
// number for a member throws, unlike asking an object for a member it lacks.
TEST(Json, GetRefusesAmbiguousOrMalformedPathsAndMembersOfNonObjects) {
    const Json doc = Sample();
    EXPECT_THROW(JSON::Get(doc, "a[*].b"), JsonPathError);
    EXPECT_THROW(JSON::Get(doc, "a[0"), JsonPathError);
    EXPECT_THROW(JSON::Get(doc, "a.."), JsonPathError);
    EXPECT_THROW(JSON::Get(doc["a"], "b"), JsonPathError);
    EXPECT_THROW(JSON::Get(Json(3), "b"), JsonPathError);
}

// Set never creates anything: an absent member, an unknown name and the empty path all leave the
// document unchanged.
TEST(Json, SetReplacesOnlyWhatIsThere) {
    Json doc = JSON::Parse(R"({"a": [{"b": 1}]})");
    JSON::Set(doc, "a.0.b", 2);
    EXPECT_EQ(doc, Json::parse(R"({"a": [{"b": 2}]})"));
    JSON::Set(doc, "a[0].missing", 3);
    JSON::Set(doc, "zzz", 3);
    JSON::Set(doc, "", 3);
    EXPECT_EQ(doc, Json::parse(R"({"a": [{"b": 2}]})"));
}

TEST(Json, TypedReadsFallBack) {
    const Json doc =
        JSON::Parse(R"({"o": {"k": 1}, "arr": [1], "s": "5", "h": 2.5, "t": 3.5, "big": 4294967296, "f": 1})");
    EXPECT_EQ(JSON::JArrayGet(doc, "o"), Json::array());
    // Equal addresses show that the list inside the document is returned, not a copy.
    EXPECT_EQ(&JSON::JArrayGet(doc, "arr"), &doc["arr"]);
    EXPECT_EQ(JSON::JObjectGet(nullptr, "o"), Json::object());
    EXPECT_EQ(JSON::JObjectGet(doc, "o"), Json::parse(R"({"k": 1})"));
    EXPECT_EQ(JSON::IntGet(doc, "s"), 0);
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(JSON::IntGet(doc, "h"), 2);
    EXPECT_EQ(JSON::IntGet(doc, "t"), 4);
    // 4294967296 is 2^32, too large for an int, so the fallback 0 is returned and not a wrapped or
    // clamped number.
    EXPECT_EQ(JSON::IntGet(doc, "big"), 0);
    EXPECT_EQ(JSON::IntGet(nullptr, "code"), 0);
    EXPECT_EQ(JSON::IntGet(doc, "code"), 0);
    EXPECT_FLOAT_EQ(JSON::FloatGet(doc, "h"), 2.5f);
    EXPECT_FLOAT_EQ(JSON::FloatGet(doc, "f"), 1.0f);
    EXPECT_FLOAT_EQ(JSON::FloatGet(doc, "s"), 0.0f);
    EXPECT_FLOAT_EQ(JSON::FloatGet(Json::parse(R"({"n": -1e39})"), "n"), 0.0f) << "beyond single precision";
    // A reply can hold a number or a list where a record belongs; its members are then absent.
    EXPECT_EQ(JSON::JArrayGet(Json(3), "arr"), Json::array());
    EXPECT_EQ(JSON::JObjectGet(doc["arr"], "o"), Json::object());
    EXPECT_EQ(JSON::IntGet(Json("text"), "k"), 0);
    EXPECT_FLOAT_EQ(JSON::FloatGet(Json(true), "h"), 0.0f);
}

TEST(Json, ParseAndStringify) {
    // Members keep the order of the source, 10.0 keeps its decimal, and an empty object stays on
    // one line.
    EXPECT_EQ(JSON::Stringify(JSON::Parse(R"({"p": 10.0, "q": 9.99, "e": {}, "l": [1]})")),
              "{\n  \"p\": 10.0,\n  \"q\": 9.99,\n  \"e\": {},\n  \"l\": [\n    1\n  ]\n}");
    EXPECT_EQ(JSON::Parse("7"), Json(7));
    EXPECT_THROW(JSON::Parse(""), Core::JsonError);
    EXPECT_THROW(JSON::Parse("{\"a\":"), Core::JsonError);
    // The brackets balance, so it is the nesting depth alone that makes this text fail.
    EXPECT_THROW(JSON::Parse(std::string(100000, '[') + std::string(100000, ']')), Core::JsonError);
}

}  // namespace
