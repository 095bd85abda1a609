// The size text of packages: a byte count in the largest unit that keeps it
// under 1000, worked out exactly (a byte count over a power of 1024 always has
// a finite decimal expansion), so no binary rounding shows in the text.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Storefront/Download.h"

namespace Render::View {
namespace {

constexpr std::array<const char*, 9> kSizeSuffixes = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

__extension__ typedef unsigned __int128 Wide;

enum class Ties { ToEven, AwayFromZero };

// numerator / 2^shift as decimal digits: the whole part, then `places` fraction digits,
// rounded at the last one.
struct Decimal {
    Wide whole = 0;
    std::string fraction;
};

Decimal Divide(uint64_t numerator, int shift, int places, Ties ties) {
    const Wide denominator = Wide{1} << shift;
    Decimal result{numerator / denominator, {}};
    Wide rest = numerator % denominator;
    for (int i = 0; i < places; ++i) {
        rest *= 10;
        result.fraction.push_back(static_cast<char>('0' + static_cast<int>(rest / denominator)));
        rest %= denominator;
    }
    const Wide twice = rest * 2;
    const int last = result.fraction.empty() ? static_cast<int>(result.whole % 10) : result.fraction.back() - '0';
    const bool up = twice > denominator || (twice == denominator && (ties == Ties::AwayFromZero || last % 2 == 1));
    if (!up) return result;
    for (int i = places - 1; i >= 0; --i) {
        if (result.fraction[static_cast<size_t>(i)] != '9') {
            ++result.fraction[static_cast<size_t>(i)];
            return result;
        }
        result.fraction[static_cast<size_t>(i)] = '0';
    }
    ++result.whole;
    return result;
}

std::string WholeText(Wide value) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return text;
}

std::string Format(uint64_t magnitude, int decimalPlaces) {
    int unit = 0;
    while (10 * (unit + 1) < 64 && (magnitude >> (10 * (unit + 1))) != 0) ++unit;
    if (Divide(magnitude, 10 * unit, decimalPlaces, Ties::ToEven).whole >= 1000) ++unit;
    const Decimal shown = Divide(magnitude, 10 * unit, decimalPlaces, Ties::AwayFromZero);
    std::string text = WholeText(shown.whole);
    if (decimalPlaces > 0) text += "." + shown.fraction;
    return text + " " + kSizeSuffixes[static_cast<size_t>(unit)];
}

}  // namespace

std::string PackageDownloads::SizeSuffix(int64_t value, int decimalPlaces) {
    if (decimalPlaces < 0) throw std::invalid_argument("decimalPlaces");
    if (value < 0) return "-" + Format(static_cast<uint64_t>(-(value + 1)) + 1, decimalPlaces);
    return Format(static_cast<uint64_t>(value), decimalPlaces);
}

}  // namespace Render::View
