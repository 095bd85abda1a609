/*
 * Builds small zip archives in memory and checks how a package finds, decodes, caches and refuses
 * their entries. The tests load entries as typed assets and use weak pointers to see when the
 * package lets go of one. A byte budget bounds what the package keeps by itself, while a pointer
 * held by the caller keeps an asset alive past eviction and unloading. Failures arrive as a
 * PackageError whose message starts with the package's name.
 */
#include "Platform/Storage/Package.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "StorageFixture.h"
#include "Support/Zip.h"

namespace StorageTests {
namespace {

using Platform::Storage::Asset;
using Platform::Storage::BytesAsset;
using Platform::Storage::Package;
using Platform::Storage::PackageError;
using Platform::Storage::PackageLimits;
using Platform::Storage::TextAsset;
using Testing::ZipArchive;

// Overwrites a 32-bit field of the first local header and of the first central directory header.
void PatchBothHeaders(std::string& zip, size_t localOffset, size_t centralOffset, uint32_t value) {
    // The central directory comes after the entry data, so the first match is the first central
    // header as long as no entry holds the same four bytes.
    const size_t central = zip.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    // The first local header starts at byte 0, so its offset is used as it is, while the central
    // offset counts from the position just found. Both copies change, so a reader sees the same
    // value whichever header it takes.
    for (size_t at : {localOffset, central + centralOffset}) {
        // Zip fields are little-endian: 0x12345678 is written as 78 56 34 12.
        for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

constexpr const char* kGame = "Assets/AssetBundleResources/game.json";

class PackageTest : public DataFolder {};

TEST_F(PackageTest, EntriesAreReadInPlaceFromAFileOrFromMemory) {
    // The explicit length of 7 is needed because the literal holds a zero byte, where a plain
    // conversion would stop.
    const std::string sprite = std::string("\x89PNG\0\x01\x02", 7) + std::string(5000, 'x');
    // The game text starts with a UTF-8 byte order mark. The text expected below lacks it, so
    // loading as text has to strip it.
    const std::string zip = ZipArchive({{kGame, "\xEF\xBB\xBF{\"name\": \"Ferry\"}"},
                                        {"Assets/AssetBundleResources/img/a.png", sprite, true},
                                        {"Assets/AssetBundleResources/log.txt", std::string(100000, ' ')}});
    Core::WriteFileAtomic(dir_ / "12.ab", zip);

    const std::function<std::shared_ptr<Package>()> openers[] = {
        [&] { return Package::OpenFile(dir_ / "12.ab"); },
        [&] { return Package::OpenBytes(zip, "download of 12"); },
    };
    for (const auto& open : openers) {
        auto package = open();
        SCOPED_TRACE(package->Name());
        EXPECT_EQ(package->Load<TextAsset>(kGame)->text, "{\"name\": \"Ferry\"}");
        EXPECT_EQ(package->Load<BytesAsset>("Assets/AssetBundleResources/img/a.png")->data, sprite);
        // Very repetitive, but too small to be a bomb.
        EXPECT_EQ(package->Load<TextAsset>("Assets/AssetBundleResources/log.txt")->text.size(), 100000u);
        // An entry that is not in the archive gives null, not an exception.
        EXPECT_EQ(package->Load<BytesAsset>("Assets/AssetBundleResources/img/missing.png"), nullptr);
        EXPECT_TRUE(package->Contains(kGame));
        // A folder prefix of existing entries does not count as an entry.
        EXPECT_FALSE(package->Contains("Assets/AssetBundleResources"));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);  // nothing extracted
}

TEST_F(PackageTest, AssetsAreSharedWhileHeldAndCachedWithinTheBudget) {
    const std::string hundred(100, 'a');
    // The entries hold 100, 100, 100 and 300 bytes. A budget of 250 fits two of the small ones but
    // not three, and the big one not even alone.
    auto package = Package::OpenBytes(
        ZipArchive({{"a", hundred}, {"b", hundred}, {"c", hundred}, {"big", hundred + hundred + hundred}}), "cache.ab");
    package->SetCacheBudget(250);

    // Weak pointers keep the test from holding the assets alive, so expired() shows what the cache
    // has dropped.
    std::weak_ptr<const BytesAsset> a = package->Load<BytesAsset>("a");
    std::weak_ptr<const BytesAsset> b = package->Load<BytesAsset>("b");
    EXPECT_EQ(package->Load<BytesAsset>("a"), a.lock());  // from the cache, and now the most recent
    // Adding c would bring the cache to 300 bytes, so one asset must go. The second load of a made
    // b the oldest; dropping b leaves 200.
    std::weak_ptr<const BytesAsset> c = package->Load<BytesAsset>("c");
    EXPECT_TRUE(b.expired()) << "the least recently used asset goes first";
    EXPECT_FALSE(a.expired());
    EXPECT_EQ(package->CachedBytes(), 200u);

    // Held assets outlive the cache and are handed out again.
    auto held = package->Load<BytesAsset>("a");
    auto big = package->Load<BytesAsset>("big");  // over the budget: never cached, shared while held
    EXPECT_EQ(package->Load<BytesAsset>("big"), big);
    EXPECT_EQ(package->CachedBytes(), 200u);
    // The result is the number of bytes dropped from the cache. It includes a, although the
    // caller's pointer keeps that asset alive, so 100 + 100 gives 200.
    EXPECT_EQ(package->FreeUnusedAssets(), 200u);
    EXPECT_TRUE(c.expired());
    // The live asset is found again without going back into the cache, whose size stays 0.
    EXPECT_EQ(package->Load<BytesAsset>("a"), held);
    EXPECT_EQ(package->CachedBytes(), 0u);

    // The same entry as another kind is another asset.
    EXPECT_NE(static_cast<const void*>(package->Load<TextAsset>("a").get()), static_cast<const void*>(held.get()));
}

// An entry read once for its bytes stays out of the cache, so it crowds out nothing kept there.
TEST_F(PackageTest, AnAssetLoadedOnceIsNotCachedButSharedWhileHeld) {
    const std::string hundred(100, 'a');
    auto package = Package::OpenBytes(ZipArchive({{"a", hundred}, {"b", hundred}}), "once.ab");
    package->SetCacheBudget(150);

    std::weak_ptr<const BytesAsset> a = package->Load<BytesAsset>("a");
    // The returned pointer dies with this statement, and no cache reference remains to keep the
    // asset. Had b been cached, 200 bytes would have exceeded the budget of 150 and pushed a out.
    std::weak_ptr<const BytesAsset> once = package->LoadOnce<BytesAsset>("b");
    EXPECT_EQ(package->CachedBytes(), 100u);
    EXPECT_TRUE(once.expired());
    EXPECT_FALSE(a.expired()) << "the cached asset was not pushed out";

    // An asset that is already cached is handed out as the same object, not decoded a second time.
    const auto held = package->LoadOnce<BytesAsset>("a");
    EXPECT_EQ(held, a.lock());
    EXPECT_EQ(held->data, hundred);
    EXPECT_EQ(package->LoadOnce<BytesAsset>("missing"), nullptr);
    // A path that climbs out is an error, unlike a merely missing name, even though the archive
    // does hold "a".
    EXPECT_THROW(package->LoadOnce<TextAsset>("../a"), PackageError);
}

// An asset kind defined by the test itself. Its kKind has to equal the name registered below,
// because that name links a typed load to its decoder.
class UpperAsset : public Asset {
public:
    static constexpr std::string_view kKind = "test-upper";
    explicit UpperAsset(std::string text) : text(std::move(text)) {}
    size_t Bytes() const override { return text.size(); }
    std::string text;
};

TEST_F(PackageTest, KindsRegisteredAboveDecodeEntries) {
    Platform::Storage::RegisterAssetKind("test-upper", [](std::string bytes, std::string_view) {
        // The exception type is the decoder's own choice: the package turns it into a PackageError
        // and puts this text in brackets at the end of the message.
        if (bytes.empty()) throw std::invalid_argument("nothing to show");
        // toupper is undefined for negative values other than EOF, so each char passes through
        // unsigned char first.
        for (char& c : bytes) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return std::make_shared<const UpperAsset>(std::move(bytes));
    });
    auto package = Package::OpenBytes(ZipArchive({{"line.txt", "harbour"}, {"empty.txt", ""}}), "kinds.ab");
    EXPECT_EQ(package->Load<UpperAsset>("line.txt")->text, "HARBOUR");

    // Uses the load that takes the kind as a string, so a kind with no decoder can be asked for. A
    // load that succeeds returns "no error", which makes the comparisons below fail.
    auto message = [&](std::string_view path, std::string_view kind) -> std::string {
        try {
            package->Load(path, kind);
        } catch (const PackageError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(message("empty.txt", "test-upper"),
              "kinds.ab: entry \"empty.txt\": cannot be decoded as \"test-upper\" (nothing to show)");
    EXPECT_NE(message("line.txt", "image").find("no decoder for the kind \"image\""), std::string::npos);
}

TEST_F(PackageTest, UnloadingClosesTheArchiveWithOrWithoutItsAssets) {
    for (bool dropAssets : {true, false}) {
        SCOPED_TRACE(dropAssets);
        auto package = Package::OpenBytes(ZipArchive({{kGame, "{}"}, {"a", "cached"}}), "unload.ab");
        auto held = package->Load<TextAsset>(kGame);
        std::weak_ptr<const BytesAsset> cached = package->Load<BytesAsset>("a");

        package->Unload(dropAssets);
        EXPECT_FALSE(package->Loaded());
        EXPECT_EQ(held->text, "{}");
        // A load through an unloaded package throws even for an asset the caller still holds.
        EXPECT_THROW(package->Load<TextAsset>(kGame), PackageError);
        // Unload(true) drops the cached asset at once; Unload(false) leaves it alive after the
        // archive is closed.
        EXPECT_EQ(cached.expired(), dropAssets);

        // This static call also reaches packages that are already unloaded, which is what frees
        // the asset left by Unload(false).
        Package::FreeAllUnusedAssets();  // the low-memory notice
        EXPECT_TRUE(cached.expired());
        EXPECT_EQ(held->text, "{}");
    }
}

// The engine keeps its current package in a static, so a package can outlive every other
// static. The check runs in a fresh process, where the package list is made after the holder.
TEST_F(PackageTest, APackageKeptByAStaticLeavesCleanlyAtExit) {
    // The threadsafe style starts the binary again for the child. The fast style would only fork,
    // with the statics of earlier tests already made.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit runs the static destructors, so a crash while the kept package is destroyed
    // changes the exit status and fails the test.
    EXPECT_EXIT(
        {
            static std::shared_ptr<Package> kept;
            kept = Package::OpenBytes(ZipArchive({{kGame, "{}"}}), "kept.ab");
            std::filesystem::remove_all(dir_);  // the child's own folder: it leaves without a TearDown
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// Each case breaks one thing and may fail on opening or on loading, so both calls share one try
// block. Each message must start with the package's name.
TEST_F(PackageTest, BrokenOrHostilePackagesFailWithAClearError) {
    const std::string text(10000, 'q');
    struct Case {
        const char* what;
        std::function<std::string()> make;
        // Empty when the archive as a whole is at fault: "a.txt" is then requested, and the search
        // for the name succeeds on whatever message came.
        std::string entry;  // the entry to load; its name must be in the message
        PackageLimits limits{};
    };
    const Case cases[] = {
        {"not an archive", [] { return std::string("plain text, no archive"); }, ""},
        {"cut short",
         [&] {
             auto zip = ZipArchive({{"a.txt", text}});
             // A zip keeps its directory at the end, so the first half alone cannot be opened.
             return zip.substr(0, zip.size() / 2);
         },
         ""},
        {"damaged stored bytes",
         [&] {
             auto zip = ZipArchive({{"a.txt", "0123456789abcdef", true}});
             // The entry is stored uncompressed, so its text can be found in the archive. Changing
             // the 3 to X leaves the sizes right and only the checksum wrong.
             zip[zip.find("0123456789") + 3] = 'X';
             return zip;
         },
         "a.txt"},
        {"wrong checksum",
         [&] {
             auto zip = ZipArchive({{"a.txt", text}});
             // Bytes 14 and 16 are where the local and the central header keep the CRC-32. The
             // data itself stays intact.
             PatchBothHeaders(zip, 14, 16, 0x12345678);
             return zip;
         },
         "a.txt"},
        {"declared size over the limit",
         [&] {
             // The entry declares 10000 bytes against a limit of 5000.
             return ZipArchive({{"big.bin", text}});
         },
         "big.bin", PackageLimits{.maxEntryBytes = 5000}},
        {"inflates absurdly",
         [] {
             // 4 MiB of zeros deflate to a few kilobytes. The 100000 spaces of the first test also
             // shrink greatly but must still load.
             return ZipArchive({{"bomb.bin", std::string(size_t{4} << 20, '\0')}});
         },
         "bomb.bin"},
        {"holds more than it declares",
         [&] {
             auto zip = ZipArchive({{"a.txt", text}});
             // Both headers now declare 100 bytes while the data inflates to 10000, so checking
             // the declared size alone would not catch this.
             PatchBothHeaders(zip, 22, 24, 100);
             return zip;
         },
         "a.txt"},
        {"entry name climbs out",
         [] {
             return ZipArchive({{"Assets/../../evil.sh", "x"}});
         },
         "Assets/../../evil.sh"},
        {"absolute entry name",
         [] {
             return ZipArchive({{"/etc/cron.d/evil", "x"}});
         },
         "/etc/cron.d/evil"},
        {"request climbs out",
         [] {
             // Here the archive is sound and only the requested path is bad.
             return ZipArchive({{"a.txt", "x"}});
         },
         "../a.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string message = "no error";
        try {
            auto package = Package::OpenBytes(c.make(), "broken.ab", c.limits);
            package->Load(c.entry.empty() ? "a.txt" : c.entry, "bytes");
        } catch (const PackageError& error) {
            message = error.what();
        }
        EXPECT_TRUE(message.starts_with("broken.ab: ")) << message;
        EXPECT_NE(message.find(c.entry), std::string::npos) << message;
    }
}

TEST_F(PackageTest, AMissingFileNamesItself) {
    try {
        Package::OpenFile(dir_ / "android.ab");
        FAIL() << "opened a missing file";
    } catch (const PackageError& error) {
        // The message names the bare file, not its full path.
        EXPECT_TRUE(std::string(error.what()).starts_with("android.ab: cannot open the package")) << error.what();
    }
}

}  // namespace
}  // namespace StorageTests
