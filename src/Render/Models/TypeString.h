#pragma once
// The template language of the game document. Almost every text the engine
// uses as a value is a template, expanded each time it is needed; its first
// character chooses the form:
//
//   #text        the text after "#", literally
//   $text        placeholders ${name} filled in
//   =formula     placeholders filled in, then a spreadsheet-style formula evaluated
//   /func(a,b)   one of the built-in functions (TypeStringFunc), arguments expanded
//   anything else, the text unchanged
//
// A placeholder reads the game database first (a one-part name n is db.base.n.1,
// see Db) and then the caller's parameters; items[0].name reads into a parameter
// by JSON path. The caller's parameters are never changed.
//
// Failures: a formula that does not parse or evaluate is logged and its text is
// returned as written. A placeholder whose value cannot be written as text (an
// object, an array under a dotted name) or whose path is malformed raises
// TemplateError (or Utils::JsonPathError) to the caller, and so does a text that
// would expand past Core::Limits::kTextBytes.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json.h"
#include "Core/Text.h"
#include "Render/Structs/Fields.h"

namespace Platform::Formula {
class Evaluator;
}

namespace Render::Models {

/// Parameters of a template: name to JSON value.
using ParameterMap = nlohmann::ordered_map<std::string, Core::Json>;

struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TypeString {
public:
    /// Expands `text`. `needTranslate` gives database texts in the current language;
    /// `arrayFlagAndEscape` writes arrays in the list form that function arguments use.
    static std::string Stringlize(std::string_view text, const ParameterMap* parameters = nullptr,
                                  bool needTranslate = false, bool arrayFlagAndEscape = false);
    static std::string Stringlize(std::string_view text, const Structs::JsonMap& parameters, bool needTranslate = false,
                                  bool arrayFlagAndEscape = false) {
        return Stringlize(text, parameters.get(), needTranslate, arrayFlagAndEscape);
    }

    /// The text a placeholder's value is written as. Fails with TemplateError for an
    /// object, and for an object item of a list when `arrayFlagAndEscape` is set.
    static std::string ValueText(const Core::Json& value, bool arrayFlagAndEscape);

    /// The evaluator of "=" templates, with the engine's own functions; made on first use.
    static Platform::Formula::Evaluator& Evaluator();

    /// Marks the list form of an array in an expanded function argument.
    static constexpr std::string_view kArrayFlag = "isArray:";
    /// Stands for a comma inside an item of such a list.
    static constexpr std::string_view kCommaEscape = "|CommaEscape|";
};

/// The built-in functions of "/" templates.
class TypeStringFunc {
public:
    /// Runs the function of exactly this name with expanded arguments; "" for any other name.
    static std::string Invoke(std::string_view name, const std::vector<std::string>& arguments);
    /// True when `name`, with its first letter upper-cased, names one of the functions.
    static bool Knows(std::string_view name);

    /// The game's languages: its default, then the others in ascending order.
    static std::vector<std::string> Languages();
    /// The display name the game gives a language code; the code itself when it names none.
    static std::string LanguageDisplayName(const std::string& code);
};

}  // namespace Render::Models
