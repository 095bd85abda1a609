/*
 * Checks what the log writer emits and when: debug lines depend on the environment name, errors do
 * not. Each test sets the static environment name where it matters and reads the written lines
 * back through a capture object. Because the debug switch outlives a test, the order of the tests
 * in this file is part of the set-up. The last test covers the helpers that shorten paths and
 * function signatures.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "Render/Utils/LogLog.h"
#include "Support/LogCapture.h"

using Render::LogLog;

namespace {

// Debug output switches on for good at the first call in "dev", so the silent
// case must run before any test that enables it; gtest runs tests of one file in order.
TEST(LogLog, DebugIsSilentOutsideDevButErrorsAreWritten) {
    Render::EngineEnvironment::env = "prod";
    Testing::LogCapture log;
    LogLog::Debug("hidden");
    LogLog::Error("shown");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Core::LogLevel::Error);
    // The whole text must match, so an error line holds only the fraction digits and the message,
    // without the colour markup of debug lines.
    EXPECT_TRUE(std::regex_match(log.Lines()[0].text, std::regex(R"(\.\d{1,3} shown)"))) << log.Lines()[0].text;
    EXPECT_FALSE(LogLog::DebugEnabled());
}

// This test also begins with debug output off, so it has to stay ahead of any other test that sets
// "dev". The counter shows that the function is not called for a suppressed line and is called
// exactly once for a written one.
TEST(LogLog, ALineGivenAsAFunctionIsBuiltOnlyWhenItIsWritten) {
    Testing::LogCapture log;
    int built = 0;
    const auto line = [&built] { return "built " + std::to_string(++built); };
    Render::EngineEnvironment::env = "prod";
    LogLog::Debug(line);
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(log.Lines().empty());
    Render::EngineEnvironment::env = "dev";
    LogLog::Debug(line);
    EXPECT_EQ(built, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("built 1")) << log.Lines()[0].text;
    Render::EngineEnvironment::env.clear();
}

// A named function gives the log line a predictable member name, which the body of a TEST would
// not.
void FromThisFile() { LogLog::Debug("one"); }

TEST(LogLog, DebugLineCarriesPathMemberAndOneColourPerFile) {
    Render::EngineEnvironment::env = "dev";
    Testing::LogCapture log;
    FromThisFile();
    LogLog::Debug(Core::Json{{"k", 1}});
    LogLog::Debug(Core::Text());
    // Going back to "prod" does not silence debug output again, which is why four lines are
    // expected below.
    Render::EngineEnvironment::env = "prod";
    LogLog::Debug("still on");
    ASSERT_EQ(log.Lines().size(), 4u);
    // The groups are colour, path, member and message, in that order.
    const std::regex line(R"(\.\d{1,3} <color=(#[0-9A-F]{6})>\[(Render/[^:]+):(\w+)\] (.*)</color>)");
    std::smatch first, second, third;
    ASSERT_TRUE(std::regex_match(log.Lines()[0].text, first, line)) << log.Lines()[0].text;
    ASSERT_TRUE(std::regex_match(log.Lines()[1].text, second, line)) << log.Lines()[1].text;
    ASSERT_TRUE(std::regex_match(log.Lines()[2].text, third, line)) << log.Lines()[2].text;
    EXPECT_EQ(first[2], "Render/Utils/LogLogTest.cpp");
    EXPECT_EQ(first[3], "FromThisFile");
    EXPECT_EQ(first[4], "one");
    // Two different functions of one file share the colour, so it follows the file and not the
    // member.
    EXPECT_EQ(second[1], first[1]);
    EXPECT_EQ(second[4], R"({"k":1})");
    EXPECT_EQ(third[4], "");
    EXPECT_EQ(log.Lines()[0].level, Core::LogLevel::Info);
    Render::EngineEnvironment::env.clear();
}

TEST(LogLog, ErrorsWriteExceptionsWhole) {
    Testing::LogCapture log;
    LogLog::Error(std::runtime_error("disk full"));
    ASSERT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Contains("std::runtime_error: disk full")) << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains("disk full"));
}

TEST(LogLog, PathAndMemberTrimming) {
    // The path is cut to start at "Render/"; a path without that folder is shown unchanged.
    EXPECT_EQ(LogLog::ShownPath("/build/src/Render/Models/Db.cpp"), "Render/Models/Db.cpp");
    EXPECT_EQ(LogLog::ShownPath("/elsewhere/file.cpp"), "/elsewhere/file.cpp");
    EXPECT_EQ(LogLog::MemberName("void Render::Models::Game::Next(int) const"), "Next");
    EXPECT_EQ(LogLog::MemberName("int main()"), "main");
    EXPECT_EQ(LogLog::Colors().size(), 76u);
}

}  // namespace
