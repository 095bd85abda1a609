#pragma once
// Log output. Lines go to standard error unless a sink is installed (tests
// install one to read what was written). Secrets are never passed here.
#include <concepts>
#include <functional>
#include <string>
#include <string_view>

namespace Core {

enum class LogLevel { Debug, Info, Warning, Error };

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view line);
/// Whether a line of `level` goes anywhere: an installed sink takes every level.
bool Writes(LogLevel level);

inline void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
/// A debug line that has to be put together is given as a function, which is called only
/// when the line goes anywhere: `Core::Log::Debug([&] { return "reply " + reply.dump(); })`.
template <std::invocable Line>
void Debug(Line&& line) {
    if (Writes(LogLevel::Debug)) Write(LogLevel::Debug, std::invoke(std::forward<Line>(line)));
}
inline void Info(std::string_view line) { Write(LogLevel::Info, line); }
inline void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
inline void Error(std::string_view line) { Write(LogLevel::Error, line); }

/// Debug lines are dropped below this level; errors always pass.
void SetMinimumLevel(LogLevel level);

/// Replaces the sink for as long as the returned guard lives; the previous one comes back after.
class ScopedSink {
public:
    explicit ScopedSink(Sink sink);
    ~ScopedSink();
    ScopedSink(const ScopedSink&) = delete;
    ScopedSink& operator=(const ScopedSink&) = delete;

private:
    Sink previous_;
};

}  // namespace Log
}  // namespace Core
