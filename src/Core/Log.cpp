/*
 * Passes a line to the installed sink or, without one, to standard error if its level reaches the
 * minimum. One mutex guards both settings. Each ScopedSink holds the sink it displaced, so nested
 * guards must end in reverse order of creation.
 */
#include "Core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Core::Log {
namespace {

std::mutex mutex;
Sink sink;
LogLevel minimum = LogLevel::Info;

const char* Tag(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

}  // namespace

void Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex);
    if (sink) {
        // The lock is still held here, so a sink must not log or install another sink.
        sink(level, line);
        return;
    }
    if (level < minimum) return;
    std::fprintf(stderr, "%s: %.*s\n", Tag(level), static_cast<int>(line.size()), line.data());
}

bool Writes(LogLevel level) {
    std::lock_guard lock(mutex);
    return sink || level >= minimum;
}

void SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(mutex);
    minimum = level;
}

ScopedSink::ScopedSink(Sink replacement) {
    std::lock_guard lock(mutex);
    previous_ = std::exchange(sink, std::move(replacement));
}

ScopedSink::~ScopedSink() {
    std::lock_guard lock(mutex);
    sink = std::move(previous_);
}

}  // namespace Core::Log
