/*
 * Expands a template by the form its first character picks. For "$" and "=" the work takes two
 * passes: the first asks the database for every name closed by "}", the second writes values in
 * place of the placeholders, taking database values before the caller's parameters. A formula is
 * then rewritten for "&" and evaluated. A "/" call splits its arguments at commas and sends each
 * one back through the same expansion as a "$" text before the function runs. The evaluator is
 * shared by the whole process.
 */
#include "Render/Models/TypeString.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "Core/Limits.h"
#include "Core/Strings.h"
#include "Platform/Formula/Coercion.h"
#include "Platform/Formula/Evaluator.h"
#include "Render/Database/Values.h"
#include "Render/Models/Db.h"
#include "Render/Models/TypeStringScan.h"
#include "Render/Utils/Json.h"
#include "Render/Utils/LogLog.h"

namespace Render::Models {

namespace Formula = Platform::Formula;

namespace {

// Values the database pass found, looked up before the caller's parameters. Only the
// names a template reads are held, so a call costs the same however many parameters there are.
class Lookup {
public:
    // The parameters are borrowed and may be null; they must outlive the lookup.
    explicit Lookup(const ParameterMap* parameters) : parameters_(parameters) {}

    // Names are kept as views into the template text, so the lookup must not outlive that text. A
    // name put twice keeps the later value.
    void Put(std::string_view name, Core::Json value) {
        for (auto& [held, heldValue] : found_) {
            if (held == name) {
                heldValue = std::move(value);
                return;
            }
        }
        found_.emplace_back(name, std::move(value));
    }

    // A database value hides a parameter of the same name. The pointer may dangle after the next
    // Put, which can move the held values, so all Puts come before the first Find.
    const Core::Json* Find(std::string_view name) const {
        for (const auto& [held, value] : found_) {
            if (held == name) return &value;
        }
        if (!parameters_) return nullptr;
        const auto it = parameters_->find(std::string(name));
        return it == parameters_->end() ? nullptr : &it->second;
    }

private:
    const ParameterMap* parameters_;
    std::vector<std::pair<std::string_view, Core::Json>> found_;
};

std::string ItemText(const Core::Json& item) {
    if (item.is_object() || item.is_array()) return Utils::JSON::Stringify(item);
    return Database::ValueText(item);
}

// A name the lookup lacks, or a path that leads nowhere, gives empty text rather than an error.
std::string PlaceholderText(const Lookup& lookup, std::string_view name, bool arrayFlagAndEscape) {
    if (name.find('[') != std::string_view::npos) {
        std::string_view base, path;
        // `items[0].name` splits into `items` and `[0].name`. The database pass files its values
        // under the whole name, so `items` comes from the parameters unless the text also closes a
        // plain `items}` that the database knows.
        if (!Scan::SplitArrayPath(name, base, path)) return "";
        const Core::Json* value = lookup.Find(base);
        if (!value) return "";
        if (!Structs::IsBlank(path)) value = Utils::JSON::Get(*value, path);
        return value ? TypeString::ValueText(*value, arrayFlagAndEscape) : "";
    }
    const Core::Json* value = lookup.Find(name);
    if (!value) return "";
    if (name.find('.') != std::string_view::npos && (value->is_array() || value->is_object())) {
        throw TemplateError("the database value ${" + std::string(name) + "} cannot be written as text");
    }
    return TypeString::ValueText(*value, arrayFlagAndEscape);
}

// A call "/name(arguments)": the name and the text between "(" and the line's last ")".
bool SplitCall(std::string_view rest, std::string_view& name, std::string_view& inside) {
    // A call must fit on the first line; a ")" on a later line does not close it.
    const std::string_view line = rest.substr(0, rest.find('\n'));
    size_t letters = 0;
    while (letters < line.size() && std::isalpha(static_cast<unsigned char>(line[letters]))) ++letters;
    if (letters == 0 || letters >= line.size() || line[letters] != '(') return false;
    // Taking the last ")" keeps inner parentheses in the arguments: `f(a,(b)) tail` gives the name
    // `f` and the inside `a,(b)`, and the tail is dropped.
    const size_t close = line.rfind(')');
    if (close == std::string_view::npos || close <= letters) return false;
    name = line.substr(0, letters);
    inside = line.substr(letters + 1, close - letters - 1);
    return true;
}

// Text that is not a call of a known function comes back whole, slash included, so a path such as
// `/images/a.png` passes through unchanged.
std::string CallFunction(std::string_view text, const ParameterMap* parameters, bool needTranslate) {
    if (text.find('(') == std::string_view::npos || text.find(')') == std::string_view::npos) return std::string(text);
    std::string_view name, inside;
    if (!SplitCall(text.substr(1), name, inside) || !TypeStringFunc::Knows(name)) return std::string(text);
    std::vector<std::string> arguments;
    size_t start = 0;
    while (true) {
        // The split comes before placeholders are filled, so a comma inside a value cannot add an
        // argument, while a comma between quotes still separates two. Empty parentheses give one
        // empty argument.
        const size_t comma = inside.find(',', start);
        // The leading "$" makes the argument a placeholder text whatever it starts with, so an
        // argument beginning with "=" or "/" is not evaluated or called.
        std::string argument = "$";
        for (char c : inside.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)) {
            if (c != '"') argument += c;
        }
        // Lists are written flagged and escaped here: `["a,b","c"]` arrives as
        // `isArray:a|CommaEscape|b,c`, so the function can still tell the items apart.
        arguments.push_back(TypeString::Stringlize(argument, parameters, needTranslate, true));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return TypeStringFunc::Invoke(name, arguments);
}

// The engine's own formula functions, each of two numbers.
Formula::Value WithNumbers(Formula::Arguments arguments, double (*compute)(double, double)) {
    const auto a = Formula::ToNumber(arguments[0]);
    const auto b = Formula::ToNumber(arguments[1]);
    // An operand that does not convert to a number makes the whole result a value error.
    if (!a || !b) return Formula::ErrorCode::Value;
    return compute(*a, *b);
}

// x scaled by 10^digits and snapped to the 15 significant digits results are shown with, so binary
// noise (1.1 × 10 is 11.000000000000002) never rounds up, while 2.0000000001 still does.
double Scaled(double x, double digits) { return Formula::Snap(x * std::pow(10.0, std::trunc(digits))); }

// The RANDBETWEEN function keeps a reference to `evaluator`, so the evaluator must stay at its
// address for as long as it can be called.
void RegisterEngineFunctions(Formula::Evaluator& evaluator) {
    // The quotient is cut toward zero, so the result takes the sign of the dividend: MOD(-7, 3) is
    // -7 - 3 × -2 = -1. A zero divisor gives NaN.
    evaluator.Register("MOD", 2, 2, [](Formula::Arguments arguments) {
        return WithNumbers(arguments,
                           [](double a, double b) { return b == 0 ? std::nan("") : a - b * std::trunc(a / b); });
    });
    // Rounds toward positive infinity: with one digit, 1.21 becomes 1.3 and -1.25 becomes -1.2.
    // Negative digits round left of the point, so 1234 with -2 becomes 1300.
    evaluator.Register("ROUNDUP", 2, 2, [](Formula::Arguments arguments) {
        return WithNumbers(arguments,
                           [](double x, double d) { return std::ceil(Scaled(x, d)) / std::pow(10.0, std::trunc(d)); });
    });
    // Rounds toward negative infinity, so -1.25 with one digit becomes -1.3.
    evaluator.Register("ROUNDDOWN", 2, 2, [](Formula::Arguments arguments) {
        return WithNumbers(arguments,
                           [](double x, double d) { return std::floor(Scaled(x, d)) / std::pow(10.0, std::trunc(d)); });
    });
    evaluator.Register("RANDBETWEEN", 2, 2, [&evaluator](Formula::Arguments arguments) -> Formula::Value {
        const auto a = Formula::ToNumber(arguments[0]);
        const auto b = Formula::ToNumber(arguments[1]);
        if (!a || !b) return Formula::ErrorCode::Value;
        const double low = std::trunc(*a);
        const double high = std::trunc(*b);
        // Bounds that cross by exactly one give the lower argument, so (5, 4) yields 5. This has
        // to be settled before the draw, because the distribution requires low <= high.
        if (low == high + 1) return low;
        // Below 9e15, which is under 2^53, whole numbers survive the casts to int64_t and back to
        // double exactly.
        if (low > high + 1 || std::abs(low) > 9e15 || std::abs(high) > 9e15) return Formula::ErrorCode::Number;
        std::uniform_int_distribution<int64_t> draw(static_cast<int64_t>(low), static_cast<int64_t>(high));
        return static_cast<double>(draw(evaluator.Random()));
    });
}

}  // namespace

Formula::Evaluator& TypeString::Evaluator() {
    // Built once, on the first call, and not destroyed at exit, which also keeps the reference
    // held by RANDBETWEEN valid.
    static Formula::Evaluator* evaluator = [] {
        auto* made = new Formula::Evaluator();  // kept for the process
        RegisterEngineFunctions(*made);
        return made;
    }();
    return *evaluator;
}

// An empty array gives empty text, or the bare flag when `arrayFlagAndEscape` is set. Without the
// flag, commas inside items are left as they are, so the text cannot be split back into items
// reliably.
std::string TypeString::ValueText(const Core::Json& value, bool arrayFlagAndEscape) {
    if (value.is_object()) throw TemplateError("an object cannot be written as text: " + value.dump());
    if (!value.is_array()) return Database::ValueText(value);
    std::string text;
    if (arrayFlagAndEscape) text = kArrayFlag;
    bool first = true;
    for (const auto& item : value) {
        if (!first) text += ',';
        first = false;
        if (!arrayFlagAndEscape) {
            text += ItemText(item);
            continue;
        }
        if (item.is_object()) throw TemplateError("an object in a list cannot be an argument: " + item.dump());
        std::string itemText = ItemText(item);
        // Only separators may remain as commas, including when the item is a nested list written
        // as JSON.
        Core::ReplaceAll(itemText, ",", kCommaEscape);
        text += itemText;
    }
    return text;
}

// The head character is taken off before placeholders are sought, so a template made of a single
// placeholder is written `$${gold}`; `${gold}` alone comes out as `{gold}`.
std::string TypeString::Stringlize(std::string_view text, const ParameterMap* parameters, bool needTranslate,
                                   bool arrayFlagAndEscape) {
    if (text.empty()) return "";
    const char head = text.front();
    const std::string_view rest = text.substr(1);
    if (head == '#') return std::string(rest);
    if (head == '/') return CallFunction(text, parameters, needTranslate);
    if (head != '$' && head != '=') return std::string(text);

    Lookup lookup(parameters);
    // This scan does not ask for a "${" before the name, so it may fetch values that the
    // replacement below does not use.
    Scan::ForEachClosedName(text, [&](std::string_view name) {
        if (auto value = Db::Get(name, needTranslate)) lookup.Put(name, std::move(*value));
    });
    // A text that holds itself several times doubles at every write; the bound stops it
    // before it is built.
    size_t expanded = rest.size();
    // Inserted values are not scanned again: a value that contains "${x}" keeps it as plain text.
    std::string substituted = Scan::ReplacePlaceholders(rest, [&](std::string_view name) {
        std::string value = PlaceholderText(lookup, name, arrayFlagAndEscape);
        // The count starts from the unexpanded text, placeholders included, so it can run ahead of
        // the real size: `${a}` with a 10-byte value counts 14.
        expanded += value.size();
        if (expanded > Core::Limits::kTextBytes) {
            throw TemplateError("the text expands past " + std::to_string(Core::Limits::kTextBytes) +
                                " bytes: " + std::string(text.substr(0, 200)));
        }
        return value;
    });
    if (head == '$') return substituted;

    // This runs after substitution, so an "&" that came in with a value is rewritten too.
    if (substituted.find('&') != std::string::npos) substituted = Scan::RewriteConcatenation(substituted);
    try {
        return Evaluator().Calculate(substituted);
    } catch (const Formula::FormulaError& error) {
        // A formula can be long; the start of it is enough to find it in the game.
        constexpr size_t kShown = 200;
        const bool cut = substituted.size() > kShown;
        LogLog::Error("formula failed: " + std::string(error.what()) + " in " + substituted.substr(0, kShown) +
                      (cut ? "..." : ""));
        // The caller gets the formula without "=" and with its placeholders unfilled: if `=${a}+`
        // fails with a = 1, the log shows `1+` and the result is `${a}+`.
        return std::string(rest);
    }
}

}  // namespace Render::Models
