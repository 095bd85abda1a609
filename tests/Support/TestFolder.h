#pragma once
// A folder of the running test's own under the system's temporary folder, named after the
// process and the test, so that tests running side by side never share one. The name also
// keys each test's keyring service. A parameterised test's name holds a '/', which would make
// a folder inside a shared one; it becomes '-'.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace Testing {

inline std::filesystem::path TestFolder(const std::string& prefix) {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + "-" + name);
}

}  // namespace Testing
