/*
 * Checks the small value helpers: reading the first number out of free text, reading and writing
 * colours, and converting web coordinates to stage coordinates. The number and colour cases are
 * tables of input and expected output, with the input printed on failure. Text that cannot be read
 * yields a zero value instead of an exception.
 */
#include <gtest/gtest.h>

#include "Render/Utils/Color.h"
#include "Render/Utils/Number.h"
#include "Render/Utils/LogLog.h"
#include "Render/Utils/Position.h"
#include "Support/LogCapture.h"

using namespace Render::Utils;

namespace {

// Only a minus directly before the digits counts, so "--5" gives -5. A number too large for int
// gives 0 instead of the nearest limit, while the smallest int is still read.
TEST(Number, FirstIntegerInText) {
    const std::pair<const char*, int> rows[] = {
        {"abc-12px", -12}, {"1.9", 1}, {"--5", -5},        {"", 0},
        {"no1.2", 1},      {"x", 0},   {"99999999999", 0}, {"-2147483648", -2147483647 - 1}};
    for (auto [text, expected] : rows) EXPECT_EQ(Number::FromString(text), expected) << text;
    EXPECT_EQ(Number::FromString(Core::Text()), 0);
    EXPECT_EQ(Long::FromString("at 99999999999 ms"), 99999999999LL);
}

// A digit must come first, so ".5" reads as 5, and an exponent is ignored, so "1e3" reads as 1.
// Sixty nines exceed the float range and give 0.
TEST(Number, FirstDecimalInText) {
    const std::pair<std::string, float> rows[] = {{"x12.5%", 12.5f}, {"-0.5s", -0.5f}, {"1,5", 1.0f},
                                                  {"12.", 12.0f},    {"1e3", 1.0f},    {".5", 5.0f},
                                                  {"no1.25", 1.25f}, {"abc", 0.0f},    {std::string(60, '9'), 0}};
    for (auto [text, expected] : rows) EXPECT_FLOAT_EQ(Float::FromString(text), expected) << text;
}

// Short hex digits are doubled: in "#a1F" the a becomes aa, which is 170. Channels are not
// clamped, so 300 stays 300.
TEST(Color, ReadsHashAndFunctionForms) {
    Render::EngineEnvironment::env = "dev";
    struct Row {
        const char* text;
        ColorRgba color;
        bool logs;
    } rows[] = {
        {"#fff", {255, 255, 255, 1}, false},
        {"#FFF", {255, 255, 255, 1}, false},
        {"#a1F", {170, 17, 255, 1}, false},
        {"#12345", {0, 0, 0, 0}, true},
        {"#11223344", {0, 0, 0, 0}, true},
        {"#zzzzzz", {0, 0, 0, 1}, false},
        {"rgba(255, 0, 0, 0.5)", {255, 0, 0, 0.5f}, false},
        {"rgba(255,0,0,.5)", {255, 0, 0, 0.5f}, false},
        {"RGB(1,2,3)", {1, 2, 3, 1}, false},
        {"hsl(10,20,30)", {10, 20, 30, 1}, false},
        {"rgba(255,0,0,1.0)", {0, 0, 0, 0}, true},
        {"rgb(300,0,0)", {300, 0, 0, 1}, false},
        {"red", {0, 0, 0, 0}, true},
    };
    for (const auto& row : rows) {
        // A new capture for each row keeps a message of an earlier row from counting for this one.
        Testing::LogCapture log;
        EXPECT_EQ(Color::ToRGBAObj(row.text), row.color) << row.text;
        EXPECT_EQ(log.Contains("format invalid: " + std::string(row.text)), row.logs) << row.text;
    }
    Render::EngineEnvironment::env.clear();
}

TEST(Color, WritesHex) {
    // Alpha 0.5 scales to 127.5 and is written as 80 hex, which is 128.
    EXPECT_EQ(Color::ToRGBAHex("rgba(255,0,0,0.5)"), "#FF000080");
    // 300 is 12C in hex, so an oversized channel takes three digits and lengthens the result.
    EXPECT_EQ(Color::ToHex("rgb(300,0,0)"), "#12C0000");
    EXPECT_EQ(Color::ToHex("#0a0B0c"), "#0A0B0C");
    EXPECT_EQ(Color::ToRGBAHex("nonsense"), "#00000000");
}

TEST(Position, WebToStage) {
    // The origin moves to the centre and y turns upward: 100 - 960 = -860 and 540 - 100 = 440.
    EXPECT_EQ(Position::WebConvertToStage(100, 100, 960, 540), (std::pair<float, float>{-860, 440}));
}

}  // namespace
