#pragma once
// The engine's own log. Debug lines carry the calling file and member and one
// colour per file, and are written only once the engine runs in the "dev"
// environment; error lines are always written. Both go to Core::Log (debug
// lines on the information channel). Never pass a password or token here.
#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include "Core/Json.h"
#include "Core/Text.h"

namespace Render {

/// Engine statics that the log reads. The engine instance inherits this, so the
/// name stays App::env. The program sets it from the settings file's "environment";
/// debug output stays off unless that (or a test) names the "dev" environment.
struct EngineEnvironment {
    static inline std::string env;
};

class LogLog {
public:
    /// The text form of anything that can be logged: texts as they are, an absent
    /// text as "", JSON as its text, an exception as its type and message.
    static std::string ToText(std::string_view message) { return std::string(message); }
    static std::string ToText(const std::string& message) { return message; }
    static std::string ToText(const char* message) { return message ? message : ""; }
    static std::string ToText(const Core::Text& message) { return message.Str(); }
    static std::string ToText(const Core::Json& message) { return message.dump(); }
    static std::string ToText(const std::exception& error);
    static std::string ToText(const std::exception_ptr& error);
    template <class T>
    requires std::is_arithmetic_v<T>
    static std::string ToText(T value) { return std::to_string(value); }

    /// Writes a debug line; the caller's file and member are filled in by the call site.
    /// A line that must be put together is given as a function, which is called only when
    /// debug output is on: `LogLog::Debug([&] { return "not found " + key; })`.
    template <class T>
    static void Debug(const T& message, std::source_location where = std::source_location::current()) {
        if (!DebugEnabled()) return;
        if constexpr (std::is_invocable_v<const T&>) {
            WriteDebug(ToText(message()), where.file_name(), MemberName(where.function_name()));
        } else {
            WriteDebug(ToText(message), where.file_name(), MemberName(where.function_name()));
        }
    }

    /// Writes an error line; never filtered.
    template <class T>
    static void Error(const T& message) {
        WriteError(ToText(message));
    }

    /// True once a debug call has been made while the environment was "dev"; stays true.
    static bool DebugEnabled();

    /// The member's bare name from a compiler's function signature ("Ns::Type::Run(int)" gives "Run").
    static std::string_view MemberName(std::string_view signature);
    /// The source path from "Render" on; a path without "Render" is shown whole.
    static std::string_view ShownPath(std::string_view path);
    /// The colour texts a file may be given.
    static const std::vector<std::string>& Colors();

    static void WriteDebug(std::string_view message, std::string_view file, std::string_view member);
    static void WriteError(std::string_view message);
};

}  // namespace Render
