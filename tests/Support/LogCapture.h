/*
 * Each logged line reaches the sink installed in the constructor, which copies its text into a
 * vector, so the queries can read it long after the logger's own buffer is gone. The queries scan
 * that one vector.
 */
#pragma once
// Collects the log lines written while it lives.
#include <string>
#include <vector>

#include "Core/Log.h"

namespace Testing {

class LogCapture {
public:
    LogCapture()
        : guard_([this](Core::LogLevel level, std::string_view line) {
              lines_.push_back({level, std::string(line)});
          }) {}

    struct Line {
        Core::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    /// The lines at `level` or above, text only.
    std::vector<std::string> Texts(Core::LogLevel level = Core::LogLevel::Debug) const {
        std::vector<std::string> texts;
        for (const auto& line : lines_) {
            if (line.level >= level) texts.push_back(line.text);
        }
        return texts;
    }
    size_t Errors() const { return Texts(Core::LogLevel::Error).size(); }
    bool Contains(std::string_view part) const {
        for (const auto& line : lines_) {
            if (line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    // Declared before guard_, so it is built first and destroyed last: the sink's lambda writes
    // here and must not outlive it.
    std::vector<Line> lines_;
    Core::Log::ScopedSink guard_;
};

}  // namespace Testing
