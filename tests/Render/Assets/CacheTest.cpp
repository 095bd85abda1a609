// Which URLs are what, and where and for how long their fetched copies are kept.
#include <chrono>
#include <fstream>
#include <set>

#include "AssetFixture.h"
#include "Core/File.h"

namespace AssetTests {
namespace {

using namespace Render::Assets;

// Pins down how the loader sorts URLs by their text alone, then how fetched copies are named, aged
// and written. The classification tests need no fixture because those functions take just a
// string. The cache tests work in the fixture's own data folder: CachePath maps a URL to a file,
// IsFresh judges that file by its last write time, and SaveBytesToFileAsync fills it in the
// background until FinishCacheWrites has waited for it.
TEST(UrlKinds, Base64IsToldByLengthAndAlphabet) {
    struct Row {
        const char* text;
        bool base64;
        bool decodes;
    };
    // Blanks around the text do not count. "abcde" fails by length, five not being a multiple of
    // four; "ab==c===" has the right length but goes on after its padding, and "====" is nothing
    // but padding.
    const Row rows[] = {
        {"a/bc", true, true},    {" a/bc\n", true, true},    {"aGk=", true, true},   {"a/b.png", false, false},
        {"abcde", false, false}, {"ab==c===", false, false}, {"====", false, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(IsBase64String(row.text), row.base64) << row.text;
        EXPECT_EQ(IsBase64String(row.text, true), row.decodes) << row.text;
    }
}

TEST(UrlKinds, AbsoluteTemplateAndArchivePath) {
    EXPECT_TRUE(IsAbsoluteUrl("https://cdn/x.png"));
    // The scheme and colon at the start are enough, without slashes, but they must be in lower
    // case.
    EXPECT_TRUE(IsAbsoluteUrl("http:x"));
    EXPECT_FALSE(IsAbsoluteUrl("HTTPS://cdn/x.png"));
    EXPECT_FALSE(IsAbsoluteUrl("img/http://x"));
    EXPECT_TRUE(IsUnresolvedTemplate("img/${name}.png"));
    // Braces count as a template even without the dollar sign.
    EXPECT_TRUE(IsUnresolvedTemplate("img/{a}.png"));
    EXPECT_FALSE(IsUnresolvedTemplate("img/a.png"));
    EXPECT_EQ(ArchivePath("//img/a.png"), "Assets/AssetBundleResources/img/a.png");
    EXPECT_TRUE(IsBlankUrl(" \t"));
}

class Cache : public AssetFixture {};

TEST_F(Cache, EveryUrlHasAFileOfItsOwnInsideTheCacheFolder) {
    const fs::path folder = Request::CachePath("x").parent_path();
    EXPECT_EQ(folder.parent_path(), dir_);
    const std::string urls[] = {
        "https://cdn.example/img/a.png",
        "https:/cdn.example/img/a.png",  // one "/" fewer after the scheme
        "img/a:b.png",
        "img_a-b.png",
        "../../../etc/passwd",
        "/etc/passwd",
        std::string(5000, 'a') + ".png",
    };
    std::set<fs::path> paths;
    for (const auto& url : urls) {
        const fs::path path = Request::CachePath(url);
        EXPECT_EQ(path.parent_path(), folder) << url;
        // The name has a bounded length, so the URL of 5004 characters still fits a file system's
        // limit.
        EXPECT_LT(path.filename().string().size(), 80u) << url;
        paths.insert(path);
    }
    // Equal paths would collapse in the set, so a smaller size means two URLs share a file.
    EXPECT_EQ(paths.size(), std::size(urls));
    // The extension survives, so a reader can still tell the kind of a cached file.
    EXPECT_EQ(Request::CachePath("https://cdn/a.mp3?v=2").extension(), ".mp3v2");
    EXPECT_EQ(Request::CachePath("https://cdn/a.MP3").extension(), ".MP3");
    EXPECT_EQ(Request::CachePath("https://cdn/a").extension(), "");
}

TEST_F(Cache, AFileIsFreshForLessThanSevenDays) {
    using namespace std::chrono;
    const fs::path file = Request::CachePath("img/a.png");
    // A file that does not exist is not fresh, and asking is no error.
    EXPECT_FALSE(Request::IsFresh(file));
    Core::WriteFileAtomic(file, "x");
    const auto now = fs::file_time_type::clock::now();
    const struct {
        duration<double, std::ratio<86400>> age;
        bool fresh;
    } rows[] = {{duration<double, std::ratio<86400>>(6.9), true},
                {duration<double, std::ratio<86400>>(7), false},
                {duration<double, std::ratio<86400>>(30), false},
                {duration<double, std::ratio<86400>>(-1), true}};
    for (const auto& row : rows) {
        // The age is taken from a time read once before the loop, so the row of 7 days is at least
        // that old when checked. The row of -1 dates the file a day ahead, which counts as fresh.
        fs::last_write_time(file, now - duration_cast<fs::file_time_type::duration>(row.age));
        EXPECT_EQ(Request::IsFresh(file), row.fresh) << row.age.count() << " days";
    }
}

TEST_F(Cache, BytesAreWrittenOffTheMainThreadAndWholeOnceFinished) {
    const fs::path file = Request::CachePath("https://cdn/a.bin");
    std::string big(3 << 20, 'q');
    auto write = Request::SaveBytesToFileAsync(file, big);
    Request::FinishCacheWrites();
    // A wait of zero only polls, so it is FinishCacheWrites above that must have waited for the 3
    // MiB write.
    EXPECT_EQ(write.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(Core::ReadFile(file), big);
}

}  // namespace
}  // namespace AssetTests
