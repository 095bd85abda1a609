#pragma once
// A store pointed at a fresh game in a temporary data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Core/File.h"
#include "Render/Database/LocalDb.h"
#include "Support/TestFolder.h"

namespace Testing {

class StoreTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = Testing::TestFolder("quillo-db-");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Render::Database::LocalDb::SetDataFolder(folder_);
        Render::Database::LocalDb::Init(kGame);
    }
    void TearDown() override {
        Render::Database::LocalDb::Instance().Destroy();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path SysFile() const { return folder_ / (std::string(kGame) + "-sys"); }
    void WriteSysFile(const std::string& text) const { std::ofstream(SysFile(), std::ios::binary) << text; }
    std::string SysFileText() const { return Core::ReadFile(SysFile()).value_or("<missing>"); }

    /// Forgets what memory holds and points the store at the same game again, as a new run would.
    void Restart() const {
        Render::Database::LocalDb::Instance().Destroy();
        Render::Database::LocalDb::Init(kGame);
    }

    static constexpr const char* kGame = "3f2a9c1e-game";
    std::filesystem::path folder_;
};

}  // namespace Testing
