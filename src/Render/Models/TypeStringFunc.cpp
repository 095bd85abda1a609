/*
 * Runs the built-in functions of "/" templates, which take their arguments as expanded text and
 * answer in text. Invoke picks the function by name, and small helpers read the arguments, so that
 * a missing one counts as empty text. The gallery and database functions turn a page, a page size
 * and an index into one position, and the language functions choose from the list that Languages
 * builds.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <random>

#include "Core/Strings.h"
#include "Render/Database/SysTables.h"
#include "Render/Database/Values.h"
#include "Render/Models/Db.h"
#include "Render/Models/TypeString.h"
#include "Render/Utils/Json.h"
#include "Render/Utils/Number.h"

namespace Render::Models {

namespace {

// Keep this table in step with Invoke: a name missing here is left in the template as plain text,
// and a name listed here without a branch there expands to nothing.
constexpr std::array kFunctions = {
    std::string_view("getDbValueByPagination"),
    std::string_view("getRandomStringFromArray"),
    std::string_view("cgImgVisible"),
    std::string_view("cgLockTextVisible"),
    std::string_view("gameLogText"),
    std::string_view("languageGetCode"),
    std::string_view("languageGetDisplayName"),
    std::string_view("languageButtonVisible"),
};

const std::string& Argument(const std::vector<std::string>& arguments, size_t index) {
    // The result is a reference, so the empty text needs storage that outlives the call.
    static const std::string missing;
    return index < arguments.size() ? arguments[index] : missing;
}

int Integer(const std::vector<std::string>& arguments, size_t index) {
    return Utils::Number::FromString(Argument(arguments, index));
}

// The position on a page of a paged list: index + pageSize × (page − 1).
int64_t PagedIndex(const std::vector<std::string>& arguments, size_t first) {
    // The 64-bit type keeps the product from overflowing. Page 3 of size 10 at index 4 is 4 + 10 ×
    // 2 = 24.
    const int64_t page = Integer(arguments, first);
    const int64_t pageSize = Integer(arguments, first + 1);
    const int64_t index = Integer(arguments, first + 2);
    return index + pageSize * (page - 1);
}

/// A value as a template shows it: objects and arrays as indented JSON, the rest as stored values read.
std::string DisplayText(const Core::Json& value) {
    if (value.is_object() || value.is_array()) return Utils::JSON::Stringify(value);
    return Database::ValueText(value);
}

std::mt19937_64& Random() {
    // Seeded once, on first use, and separate from the generator the formula evaluator draws from.
    static std::mt19937_64 random{std::random_device{}()};
    return random;
}

size_t GalleryRows() { return Database::Sys::Cg().Get().size(); }

bool Unlocked(int64_t n) {
    // A paged position can exceed 32 bits; without this check the cast would turn it into the
    // number of another row.
    if (n < INT32_MIN || n > INT32_MAX) return false;
    return Database::Sys::Cg().IsUnlock(static_cast<int32_t>(n));
}

// The position becomes the last part of the database name: `a.b` with page 2, size 10 and index 3
// reads `a.b.13`. A missing value gives empty text.
std::string GetDbValueByPagination(const std::vector<std::string>& arguments) {
    // A fifth argument names a display format; values are given as stored.
    const auto value = Db::Get(Argument(arguments, 0) + "." + std::to_string(PagedIndex(arguments, 1)), false);
    return value ? DisplayText(*value) : "";
}

// Joining the arguments first lets lists and single texts mix: `isArray:a,b` and `c` make three
// candidates. A single text is not escaped, so its own commas split it as well.
std::string GetRandomStringFromArray(const std::vector<std::string>& arguments) {
    std::string joined;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) joined += ',';
        joined += arguments[i];
    }
    Core::ReplaceAll(joined, TypeString::kArrayFlag, "");
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t comma = joined.find(',', start);
        items.push_back(joined.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The loop above adds at least one item, so the upper bound cannot wrap below zero.
    std::uniform_int_distribution<size_t> pick(0, items.size() - 1);
    std::string item = items[pick(Random())];
    // Escaped commas are restored after the split; doing it sooner would break such an item apart.
    Core::ReplaceAll(item, TypeString::kCommaEscape, ",");
    return item;
}

std::string GameLogText(const std::vector<std::string>& arguments) {
    std::vector<const Core::Json*> rows;
    Database::Sys::GameLog log;
    // The sort moves pointers instead of copying rows, so the log must not change until the text
    // is built.
    for (const auto& row : log.Get()) rows.push_back(&row);
    // Any other order word, or none, puts the highest row id first.
    const bool ascending = Argument(arguments, 1) == "asc";
    std::stable_sort(rows.begin(), rows.end(), [ascending](const Core::Json* a, const Core::Json* b) {
        return ascending ? Database::RowId(*a) < Database::RowId(*b) : Database::RowId(*a) > Database::RowId(*b);
    });
    const int first = Integer(arguments, 0);
    std::string text;
    // The signed comparison makes a zero or negative count give empty text; an unsigned one would
    // turn -1 into a huge limit.
    for (size_t i = 0; i < rows.size() && static_cast<int64_t>(i) < first; ++i) {
        const Core::Json& row = *rows[i];
        if (row.contains("title")) text += DisplayText(row["title"]) + "\n";
        if (row.contains("content")) text += DisplayText(row["content"]) + "\n";
    }
    return text;
}

// Counts from 1, where 1 is the default language. An index outside the list gives empty text,
// which languageButtonVisible reports as "False".
std::string LanguageCode(const std::vector<std::string>& arguments) {
    const int index = Integer(arguments, 0);
    const auto languages = TypeStringFunc::Languages();
    if (index < 1 || static_cast<size_t>(index) > languages.size()) return "";
    return languages[static_cast<size_t>(index) - 1];
}

}  // namespace

bool TypeStringFunc::Knows(std::string_view name) {
    const auto capitalised = [](std::string_view text) {
        std::string out(text);
        if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
        return out;
    };
    // Only the case of the first letter is ignored: `LanguageGetCode` matches, `languagegetcode`
    // does not.
    for (std::string_view function : kFunctions) {
        if (capitalised(function) == capitalised(name)) return true;
    }
    return false;
}

std::string TypeStringFunc::Invoke(std::string_view name, const std::vector<std::string>& arguments) {
    if (name == "getDbValueByPagination") return GetDbValueByPagination(arguments);
    if (name == "getRandomStringFromArray") return GetRandomStringFromArray(arguments);
    if (name == "cgImgVisible") {
        const int64_t n = PagedIndex(arguments, 0);
        return n <= static_cast<int64_t>(GalleryRows()) && Unlocked(n) ? "True" : "False";
    }
    if (name == "cgLockTextVisible") {
        // Past the last row this and cgImgVisible are both "False": with 25 rows, position 28
        // shows neither image nor lock text. Within the rows, exactly one of them is "True".
        const int64_t n = PagedIndex(arguments, 0);
        return n > static_cast<int64_t>(GalleryRows()) || Unlocked(n) ? "False" : "True";
    }
    if (name == "gameLogText") return GameLogText(arguments);
    if (name == "languageGetCode") return LanguageCode(arguments);
    if (name == "languageGetDisplayName") return LanguageDisplayName(LanguageCode(arguments));
    if (name == "languageButtonVisible")
        return Structs::IsBlank(std::string_view(LanguageCode(arguments))) ? "False" : "True";
    return "";
}

}  // namespace Render::Models
