/*
 * Builds the engine's log lines and passes them to Core::Log. A debug line carries the
 * milliseconds, a colour tag, the source path and the member name; an error line carries only the
 * milliseconds and the message. Each source file gets a random colour at its first debug line and
 * keeps it while the program runs. Helpers turn exceptions, signatures and paths into short text.
 */
#include "Render/Utils/LogLog.h"

#include <cxxabi.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <typeinfo>
#include <unordered_map>

#include "Core/Log.h"

namespace Render {
namespace {

// Guards filepathColor and also the random generator inside WriteDebug. The debug switch is atomic
// and needs no lock.
std::mutex mutex;
std::atomic<bool> enableDebug{false};
std::unordered_map<std::string, std::string> filepathColor;

// Readable on dark and light consoles: at least one strong component, never all three pale.
std::vector<std::string> MakeColors() {
    static constexpr const char* kDigits[] = {"00", "33", "66", "99", "CC", "FF"};
    std::vector<std::string> colors;
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                const int strongest = std::max({r, g, b});
                const int weakest = std::min({r, g, b});
                // Works on positions in kDigits, so 4 means "CC" and 1 means "33". The first to
                // pass is 0, 1, 5, "#0033FF", whose sum is 6.
                if (strongest < 4 || weakest > 1 || r + g + b < 6 || r + g + b > 10) continue;
                // 81 combinations pass the test above, so this cap drops the last five, all with
                // red at "FF".
                if (colors.size() == 76) return colors;
                colors.push_back(std::string("#") + kDigits[r] + kDigits[g] + kDigits[b]);
            }
        }
    }
    return colors;
}

int MillisecondPart() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

}  // namespace

std::string LogLog::ToText(const std::exception& error) {
    int status = 0;
    // typeid on the reference gives the thrown object's own class, not std::exception. The
    // demangled name is allocated with malloc, hence std::free; if demangling fails, the raw name
    // is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status),
                                                std::free);
    return std::string(status == 0 && name ? name.get() : typeid(error).name()) + ": " + error.what();
}

std::string LogLog::ToText(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined, so it must be caught here.
    if (!error) return "";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return ToText(e);
    } catch (...) {
        return "unknown error";
    }
}

bool LogLog::DebugEnabled() {
    // Checked on every debug call, so the common case costs one relaxed load.
    if (enableDebug.load(std::memory_order_relaxed)) return true;
    if (EngineEnvironment::env != "dev") return false;
    // Stays on from here, even if env changes later.
    enableDebug = true;
    return true;
}

// "void Render::A::Run(std::string)" gives "Run". Parameters must go first, or the "::" in their
// types would be taken for the last scope. The result is a view into the signature.
std::string_view LogLog::MemberName(std::string_view signature) {
    // Drop the parameter list, then everything up to the last scope or the return type.
    if (auto open = signature.find('('); open != std::string_view::npos) signature = signature.substr(0, open);
    if (auto scope = signature.rfind("::"); scope != std::string_view::npos) signature = signature.substr(scope + 2);
    if (auto space = signature.rfind(' '); space != std::string_view::npos) signature = signature.substr(space + 1);
    return signature;
}

std::string_view LogLog::ShownPath(std::string_view path) {
    // Everything before the first "Render" goes; nothing before it means nothing to drop.
    const auto at = path.find("Render");
    if (at == std::string_view::npos || at == 0) return path;
    return path.substr(at);
}

const std::vector<std::string>& LogLog::Colors() {
    static const std::vector<std::string> colors = MakeColors();
    return colors;
}

void LogLog::WriteDebug(std::string_view message, std::string_view file, std::string_view member) {
    std::string color;
    {
        std::lock_guard lock(mutex);
        // Keyed by the full path as passed in, not the shortened one shown in the line.
        auto [entry, added] = filepathColor.try_emplace(std::string(file));
        if (added) {
            static std::mt19937 random{std::random_device{}()};
            const auto& colors = Colors();
            entry->second = colors[std::uniform_int_distribution<size_t>(0, colors.size() - 1)(random)];
        }
        // Copied so that the line is built and written after the lock is released.
        color = entry->second;
    }
    std::string line = "." + std::to_string(MillisecondPart()) + " <color=" + color + ">[";
    line += ShownPath(file);
    line += ":";
    line += member;
    line += "] ";
    line += message;
    line += "</color>";
    Core::Log::Info(line);
}

void LogLog::WriteError(std::string_view message) {
    Core::Log::Error("." + std::to_string(MillisecondPart()) + " " + std::string(message));
}

}  // namespace Render
