// Built-in font names resolve to the installed Noto families, each with the
// others behind it for the scripts it lacks.
#include <QFontInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "Platform/Ui/Fonts.h"

namespace Platform::Ui {
namespace {

TEST(Fonts, EachNameLeadsWithItsOwnFamilyAndFallsBackToTheOthers) {
    const std::pair<const char*, const char*> names[] = {
        {"NotoSans-Medium", "Noto Sans"},
        {"NotoSansCJKtc-Medium", "Noto Sans CJK TC"},
        {"NotoSansCJKsc-Medium", "Noto Sans CJK SC"},
        {"NotoSansCJKjp-Medium", "Noto Sans CJK JP"},
        {"NotoSansThai-Medium", "Noto Sans Thai"},
        {"NotoSansCJKkr-Medium", "Noto Sans CJK KR"},
    };
    for (const auto& [name, family] : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Fonts::IsKnown(name));
        const QStringList families = Fonts::Families(name);
        // Ends the test here on an empty list, since first() needs an element.
        ASSERT_FALSE(families.isEmpty());
        EXPECT_EQ(families.first(), family);
        EXPECT_TRUE(families.contains("Noto Sans Thai"));
        EXPECT_TRUE(families.contains("Noto Sans CJK SC"));
        // QFontInfo reports the family Qt really matched, so this fails where the Noto family is
        // not installed, even if the list is right.
        EXPECT_EQ(QFontInfo(Fonts::Font(name, 20)).family(), family);
    }
    // Ties the table above to the built-in names: a seventh name fails here until the table and
    // this count are extended.
    EXPECT_EQ(Fonts::Names().size(), 6);
}

TEST(Fonts, AnUnknownNameGetsTheDefaultFont) {
    EXPECT_FALSE(Fonts::IsKnown("Arial"));
    // Lookup is case-sensitive.
    EXPECT_FALSE(Fonts::IsKnown("notosans-medium"));
    // An unknown name yields the default's whole fallback list, not an empty one.
    EXPECT_EQ(Fonts::Families("Arial"), Fonts::Families(Fonts::DefaultName));
    // Falling back changes the family only; the size asked for is kept, in pixels.
    const QFont font = Fonts::Font("", 18);
    EXPECT_EQ(font.pixelSize(), 18);
    EXPECT_EQ(font.families().first(), "Noto Sans");
}

}  // namespace
}  // namespace Platform::Ui
