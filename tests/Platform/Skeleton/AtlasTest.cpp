#include <gtest/gtest.h>

#include "Platform/Skeleton/Atlas.h"

namespace {

using Platform::Skeleton::Atlas;
using Platform::Skeleton::AtlasError;

// The same two pages in the old and the new layout: a rotated, trimmed region on
// a 128x64 page, and a plain one on a premultiplied second page.
constexpr const char* kOld = R"(
one.png
size: 128,64
format: RGBA8888
filter: Linear,Linear
repeat: none
arm
  rotate: true
  xy: 10, 20
  size: 30, 40
  orig: 34, 44
  offset: 1, 3
  index: -1

two.png
size: 32,32
format: RGBA8888
filter: Linear,Linear
repeat: none
leg
  rotate: false
  xy: 0, 0
  size: 32, 16
  orig: 32, 16
  offset: 0, 0
  index: -1
)";

constexpr const char* kNew =
    "one.png\n\tsize: 128, 64\n\tfilter: Linear, Linear\narm\n\tbounds: 10, 20, 30, 40\n"
    "\toffsets: 1, 3, 34, 44\n\trotate: 90\n\ntwo.png\nsize:32,32\npma:true\nleg\n"
    "bounds:0,0,32,16\n";

class AtlasLayouts : public testing::TestWithParam<const char*> {};

TEST_P(AtlasLayouts, ReadRotatedTrimmedRegionsOnSeveralPages) {
    Atlas atlas = Atlas::Parse(GetParam(), "hero.atlas");
    ASSERT_EQ(atlas.Pages().size(), 2u);
    EXPECT_EQ(atlas.Pages()[0].width, 128);
    EXPECT_EQ(atlas.Pages()[1].name, "two.png");

    const auto* arm = atlas.Find("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->page, 0);
    EXPECT_EQ(arm->degrees, 90);
    EXPECT_EQ(arm->width, 30);
    EXPECT_EQ(arm->height, 40);
    EXPECT_FLOAT_EQ(arm->offsetX, 1);
    EXPECT_FLOAT_EQ(arm->offsetY, 3);
    EXPECT_FLOAT_EQ(arm->originalWidth, 34);
    // Rotated, it covers 40 x 30 pixels of the page.
    EXPECT_FLOAT_EQ(arm->u, 10 / 128.0f);
    EXPECT_FLOAT_EQ(arm->u2, 50 / 128.0f);
    EXPECT_FLOAT_EQ(arm->v, 20 / 64.0f);
    EXPECT_FLOAT_EQ(arm->v2, 50 / 64.0f);

    const auto* leg = atlas.Find("leg");
    ASSERT_NE(leg, nullptr);
    EXPECT_EQ(leg->page, 1);
    EXPECT_FLOAT_EQ(leg->originalHeight, 16);  // untrimmed: the original is the packed size
    EXPECT_FLOAT_EQ(leg->v2, 0.5f);
    EXPECT_EQ(atlas.Find("nothing"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(OldAndNew, AtlasLayouts, testing::Values(kOld, kNew));

TEST(Atlas, PremultipliedPagesAreMarked) {
    Atlas atlas = Atlas::Parse(kNew, "hero.atlas");
    EXPECT_FALSE(atlas.Pages()[0].premultipliedAlpha);
    EXPECT_TRUE(atlas.Pages()[1].premultipliedAlpha);
}

TEST(Atlas, BadInputFailsNamingTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"p.png\nsize: 10, 10\nr\nbounds: 5, 5, 8, 8\n", "hero.atlas:4"},     // outside its page
        {"p.png\nsize: 10, ten\n", "hero.atlas:2: not a number"},             // malformed number
        {"p.png\nsize: 10, 10\nr\nbounds: 1, 2, 3\n", "expected 4 numbers"},  // too few
        {"p.png\nr\nbounds: 0, 0, 1, 1\n", "has no size"},                    // region of a page without size
        {"p.png\nsize: 99999999, 4\n", "not a number"},                       // absurd size
    };
    for (const auto& c : cases) {
        try {
            Atlas::Parse(c.text, "hero.atlas");
            ADD_FAILURE() << c.text;
        } catch (const AtlasError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
