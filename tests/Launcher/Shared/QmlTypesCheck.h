#pragma once
// The scenes keep a type description of the launcher's C++ types for qmllint. These
// checks fail when it no longer says what the types are; QUILLO_UPDATE_QMLTYPES=1
// rewrites it instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Core/File.h"
#include "Launcher/Shared/QmlTypes.h"

namespace LauncherTests {

inline std::string SourceRoot() {
    const char* root = std::getenv("QUILLO_SOURCE_DIR");
    return root && *root ? root : QUILLO_SOURCE_ROOT;
}

inline void ExpectDescribed(const std::string& relative, const std::string& uri,
                            const std::vector<Launcher::Shared::QmlType>& types) {
    const std::string path = SourceRoot() + "/" + relative;
    const std::string wanted = Launcher::Shared::DescribeModule(uri, types);
    if (const char* update = std::getenv("QUILLO_UPDATE_QMLTYPES"); update && std::string(update) == "1") {
        Core::WriteFileAtomic(path, wanted);
    }
    EXPECT_EQ(Core::ReadFile(path).value_or(""), wanted)
        << relative << " is stale: run this test with QUILLO_UPDATE_QMLTYPES=1 to rewrite it";
}

}  // namespace LauncherTests
