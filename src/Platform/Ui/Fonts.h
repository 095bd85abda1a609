#pragma once
// The built-in fonts, found by name. A game or screen asks for one of six names
// ("NotoSans-Medium", "NotoSansCJKtc-Medium", ...); each resolves to a family of
// the installed Noto fonts followed by fallback families for the other scripts,
// so a line that mixes Latin, Chinese, Japanese, Korean and Thai shows no empty
// boxes whichever name was asked for.
#include <QFont>
#include <QStringList>

#include <string_view>

namespace Platform::Ui::Fonts {

/// The name used when none, or an unknown one, is given.
inline constexpr std::string_view DefaultName = "NotoSans-Medium";

/// The six built-in names, in a fixed order.
const QStringList& Names();

/// True for one of the built-in names (compared exactly).
bool IsKnown(std::string_view name);

/// The families to try for `name`, most preferred first, only those installed.
/// An unknown name gives the families of the default font.
QStringList Families(std::string_view name);

/// A font for `name` at `pixelSize`, Medium weight where installed (the nearest,
/// usually Regular, otherwise), with the fallback families set.
QFont Font(std::string_view name, qreal pixelSize = 16);

}  // namespace Platform::Ui::Fonts
