#pragma once
// A private data folder with its package folder, a signed-in user, and a loopback
// package server, for the tests of downloads and the download record.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PackageServer.h"
#include "Platform/Device/Folders.h"
#include "Storefront/Download.h"
#include "Storefront/QuilloUser.h"
#include "Support/Zip.h"

namespace StorefrontTests {

namespace fs = std::filesystem;
using Render::View::PackageDownloads;

/// A package archive whose one entry holds `text`, kept uncompressed, so the archive is
/// about as long as the text and a server can stall part way through it.
inline std::string PackageOf(const std::string& text) {
    return Testing::ZipArchive(std::vector<Testing::ZipEntry>{{"Assets/AssetBundleResources/game.json", text, true}});
}

class PackageFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quillo-packages-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        Platform::Device::SetDataFolder(dir_);
        Render::View::SignedInUser::quilloUser = Render::View::QuilloUser{"user-1", 0, "zh-TW"};
    }
    void TearDown() override {
        Render::View::SignedInUser::quilloUser.reset();
        Platform::Device::SetDataFolder({});
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    static fs::path Folder() { return PackageDownloads::PackageFolder(); }

    static void Put(const std::string& name, const std::string& content) {
        fs::create_directories(Folder());
        std::ofstream(Folder() / name, std::ios::binary) << content;
    }
    static std::string Read(const std::string& name) {
        std::ifstream in(Folder() / name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    /// The names in the package folder, sorted.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        std::error_code ec;
        for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
            names.push_back(it->path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }

    fs::path dir_;
};

}  // namespace StorefrontTests
