#pragma once
// Enumeration names parsed from the game document and from language codes, with
// a choice of letter-case rules. An enumeration takes part by declaring, next to
// it, a constexpr function found by argument-dependent lookup:
//
//     enum class Lang { EN_US, ZH_CN };
//     constexpr auto EnumEntries(Lang) {
//         return std::to_array<std::pair<Lang, std::string_view>>({{Lang::EN_US, "EN_US"}, {Lang::ZH_CN, "ZH_CN"}});
//     }
//
// The name tables are built once per enumeration, on first use (not locked: use
// from one thread). Parsing then searches them without allocating.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Render::GenericUtils::FastEnum {

/// Which spellings of a name match, as flags.
enum class EParseCase : uint8_t { None = 0, Matched = 1, Lower = 2, Upper = 4, All = 7 };

constexpr EParseCase operator|(EParseCase a, EParseCase b) {
    return static_cast<EParseCase>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

struct ParseCaseExtension {
    /// True when every bit of `flag` is set in `flags` (so None is always included).
    static constexpr bool Include(EParseCase flags, EParseCase flag) {
        return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
    }
    /// True when no bit of `flag` is set in `flags`.
    static constexpr bool Exclude(EParseCase flags, EParseCase flag) {
        return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) == 0;
    }
};

/// A name that no value of the enumeration carries.
struct InvalidCastError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && sizeof(T) <= 4 && requires {
    EnumEntries(T{});
};

template <NamedEnum T>
class FastEnum {
public:
    /// True and the value when `name` matches as `parseCase` allows: the names exactly,
    /// then their lower-case forms, then their upper-case forms, each compared with the
    /// input unchanged. Otherwise false and the value 0.
    static bool TryParse(std::string_view name, T& value, EParseCase parseCase) {
        const auto& self = Instance();
        using Ext = ParseCaseExtension;
        const std::pair<EParseCase, const std::vector<std::string>*> tables[] = {
            {EParseCase::Matched, &self._names},
            {EParseCase::Lower, &self._lowerNames},
            {EParseCase::Upper, &self._upperNames}};
        for (const auto& [flag, names] : tables) {
            if (!Ext::Include(parseCase, flag)) continue;
            auto found = std::find(names->begin(), names->end(), name);
            if (found != names->end()) {
                value = self._values[static_cast<size_t>(found - names->begin())];
                return true;
            }
        }
        value = T{};
        return false;
    }

    /// Fails with InvalidCastError "Parse {name} to {type} failed".
    static T Parse(std::string_view name, EParseCase parseCase) {
        T value{};
        if (!TryParse(name, value, parseCase)) {
            throw InvalidCastError("Parse " + std::string(name) + " to " + std::string(TypeName()) + " failed");
        }
        return value;
    }

    static std::vector<T> GetValues() { return Instance()._values; }
    static std::vector<std::string> GetNames() { return Instance()._names; }

    /// The enumeration's own name, without its namespace.
    static std::string_view TypeName() {
        std::string_view signature = __PRETTY_FUNCTION__;  // "... [with T = Ns::Lang; ...]"
        auto start = signature.find("T = ");
        if (start == std::string_view::npos) return signature;
        signature.remove_prefix(start + 4);
        signature = signature.substr(0, signature.find_first_of(";]"));
        if (auto scope = signature.rfind("::"); scope != std::string_view::npos) signature.remove_prefix(scope + 2);
        return signature;
    }

private:
    FastEnum() {
        auto entries = EnumEntries(T{});
        std::vector<std::pair<T, std::string_view>> sorted(entries.begin(), entries.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return static_cast<int64_t>(a.first) < static_cast<int64_t>(b.first);
        });
        for (const auto& [value, name] : sorted) {
            _values.push_back(value);
            _names.emplace_back(name);
            _lowerNames.push_back(Mapped(name, 'A', 'Z', 'a' - 'A'));
            _upperNames.push_back(Mapped(name, 'a', 'z', 'A' - 'a'));
        }
    }

    // Simple case mapping of ASCII letters, the same on every device.
    static std::string Mapped(std::string_view name, char from, char to, int shift) {
        std::string out(name);
        for (auto& c : out) {
            if (c >= from && c <= to) c = static_cast<char>(c + shift);
        }
        return out;
    }

    static const FastEnum& Instance() {
        static const FastEnum _singleton;
        return _singleton;
    }

    std::vector<T> _values;
    std::vector<std::string> _names, _lowerNames, _upperNames;
};

}  // namespace Render::GenericUtils::FastEnum
