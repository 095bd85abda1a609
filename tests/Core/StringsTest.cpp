/*
 * Checks trimming, blank tests, lower case and replacement on raw bytes.
 */
#include "Core/Strings.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

// Bytes above 127 belong to longer characters and are neither space nor capital,
// whatever locale the process runs in.
TEST(Strings, OnlyAsciiSpacesAndCapitalsCount) {
    // A UTF-8 locale is set because the C library's character tests follow the locale.
    setlocale(LC_ALL, "C.UTF-8");
    EXPECT_EQ(Core::Trim(" \t\r\n\v\f a b \n"), "a b");
    // C2 A0 is the no-break space in UTF-8; it must survive as two whole bytes.
    EXPECT_EQ(Core::Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");
    EXPECT_TRUE(Core::IsBlank(""));
    EXPECT_TRUE(Core::IsBlank(" \t\r\n"));
    EXPECT_FALSE(Core::IsBlank(" \xC2\xA0 "));
    EXPECT_EQ(Core::Lower("ZH_tw \xC3\x84"), "zh_tw \xC3\x84");
    setlocale(LC_ALL, "C");
}

TEST(Strings, ReplaceAllScansOnAfterEachReplacement) {
    // Replacing "a" by "aa" would not end if new text were scanned again, and an empty search text
    // must change nothing.
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"a,b,,c", ",", "\\,", "a\\,b\\,\\,c"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"@ and @", "@", "", " and "},
        {"unchanged", "", "x", "unchanged"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        Core::ReplaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.expected) << c.text << " / " << c.from;
    }
}

}  // namespace
