#include "Core/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "Support/LogCapture.h"

namespace {

// A debug line given as a function is put together only when it goes somewhere: to a sink,
// which takes every level, or to standard error once debug lines are let through.
TEST(Log, ADebugLineGivenAsAFunctionIsBuiltOnlyWhenItIsWritten) {
    int built = 0;
    const auto line = [&] {
        ++built;
        return "reply " + std::to_string(built);
    };
    Core::Log::Debug(line);
    EXPECT_EQ(built, 0);
    {
        Testing::LogCapture log;
        Core::Log::Debug(line);
        EXPECT_EQ(built, 1);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"reply 1"});
    }
    Core::Log::SetMinimumLevel(Core::LogLevel::Debug);
    testing::internal::CaptureStderr();
    Core::Log::Debug(line);
    const std::string written = testing::internal::GetCapturedStderr();
    Core::Log::SetMinimumLevel(Core::LogLevel::Info);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(written, "debug: reply 2\n");
}

}  // namespace
