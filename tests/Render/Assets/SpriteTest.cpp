// Sprites as a stage object receives them: from the package, from Base64 text,
// from the file cache and from the network.
#include <QByteArray>

#include <utility>

#include "AssetFixture.h"
#include "Core/File.h"
#include "Support/LogCapture.h"

namespace AssetTests {
namespace {

// Follows a sprite from its source to the callback or task that receives it, using pictures of one
// plain colour so that the colour tells which source answered. Package entries, Base64 text and
// fresh cache files are delivered before the call returns; a network load arrives later, while the
// event loop runs in Settle or RunUntil. Tests that look at the cache after a download first call
// FinishCacheWrites, because the file is written in the background. Two kinds of failure are kept
// apart: a null sprite, and the empty sprite of one transparent pixel.
std::string Base64(const std::string& bytes) { return QByteArray::fromStdString(bytes).toBase64().toStdString(); }

class Sprites : public AssetFixture {};

TEST_F(Sprites, ThePackageServesItsPicturesAtOnce) {
    OpenPackage({{"img/a.png", Png(Qt::red)}, {"a/bc", Png(Qt::blue)}});

    auto red = Load("img/a.png");
    EXPECT_TRUE(red->atOnce);
    EXPECT_EQ(red->sprite.Size(), QSizeF(4, 2));
    EXPECT_EQ(ColorOf(red->sprite), QColor(Qt::red));
    // A leading slash is dropped, so both spellings reach the same entry.
    EXPECT_EQ(ColorOf(Load("/img/a.png")->sprite), QColor(Qt::red));

    auto missing = Load("img/missing.png");
    EXPECT_TRUE(missing->atOnce);
    EXPECT_TRUE(missing->sprite.IsNull());  // none, not the empty sprite
    // A blank URL asks for no picture and gets the empty sprite, unlike the missing entry above,
    // which gives a null one.
    EXPECT_TRUE(IsEmptySprite(Load("  ")->sprite));
    // Four characters of the Base64 alphabet are Base64, whatever the package holds.
    EXPECT_TRUE(IsEmptySprite(Load("a/bc")->sprite));
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(Sprites, Base64TextIsDecodedInPlace) {
    OpenPackage({});
    auto green = Load(Base64(Png(Qt::green, 3, 3)));
    EXPECT_TRUE(green->atOnce);
    EXPECT_EQ(green->sprite.Size(), QSizeF(3, 3));
    EXPECT_EQ(ColorOf(green->sprite), QColor(Qt::green));
}

TEST_F(Sprites, AnEntryThatIsNoPictureGivesNoneAndAnErrorLine) {
    OpenPackage({{"img/bad.png", "not a picture"}});
    Testing::LogCapture log;
    auto bad = Load("img/bad.png");
    // The callback still runs, once, so a caller waiting for an answer is not left hanging.
    EXPECT_EQ(bad->calls, 1);
    EXPECT_TRUE(bad->sprite.IsNull());
    EXPECT_TRUE(log.Contains("img/bad.png"));
}

TEST_F(Sprites, APicturePastTheBudgetIsRefusedUntilAnotherIsLetGo) {
    OpenPackage({{"a.png", Png(Qt::red, 100, 100)}, {"b.png", Png(Qt::blue, 100, 100)}});
    const size_t before = Request::decodedPictureBytes;
    // A 100 x 100 picture takes 100 * 100 * 4 = 40,000 bytes, which leaves 10,000 of the 50,000,
    // too few for a second. The former budget is kept to be put back at the end.
    const size_t budget = std::exchange(Request::pictureBudget, before + 50'000);  // one 100 x 100 picture
    Testing::LogCapture log;
    auto a = Load("a.png");
    ASSERT_FALSE(a->sprite.IsNull());
    EXPECT_EQ(Request::decodedPictureBytes, before + 40'000);
    EXPECT_TRUE(Load("b.png")->sprite.IsNull());
    EXPECT_TRUE(log.Contains("b.png"));
    a.reset();
    // The order matters: the delivery lets go of its sprite first, and then the package can drop a
    // picture that nobody holds. The byte count falls back with it and makes room for b.png.
    Request::assetBundle->FreeUnusedAssets();
    EXPECT_EQ(Request::decodedPictureBytes, before);
    EXPECT_EQ(ColorOf(Load("b.png")->sprite), QColor(Qt::blue));
    // The budget is static and outlives this test, so later ones would otherwise run with the
    // small one.
    Request::pictureBudget = budget;
}

TEST_F(Sprites, ARemotePictureArrivesLaterAndIsThenServedFromTheCache) {
    content_["/img/b.png"] = Testing::Answer::Status(200, Png(Qt::yellow));
    auto first = Load("img/b.png");
    EXPECT_EQ(first->calls, 0);
    Settle(*first);
    ASSERT_EQ(first->calls, 1);
    EXPECT_EQ(ColorOf(first->sprite), QColor(Qt::yellow));
    // Without this wait the second load could look before the file is there and go to the network
    // again.
    Request::FinishCacheWrites();

    auto second = Load("img/b.png");
    EXPECT_TRUE(second->atOnce);
    EXPECT_EQ(ColorOf(second->sprite), QColor(Qt::yellow));
    EXPECT_EQ(server_.Requests().size(), 1u);
}

TEST_F(Sprites, AStaleCacheFileIsFetchedAgainAndReplaced) {
    const fs::path file = Request::CachePath("img/c.png");
    Core::WriteFileAtomic(file, Png(Qt::black));
    // Eight days is past the seven-day limit. The old copy is black and the server's cyan, so the
    // colour shows which was used.
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(24 * 8));
    content_["/img/c.png"] = Testing::Answer::Status(200, Png(Qt::cyan));

    auto load = Load("img/c.png");
    Settle(*load);
    EXPECT_EQ(ColorOf(load->sprite), QColor(Qt::cyan));
    Request::FinishCacheWrites();
    EXPECT_TRUE(Request::IsFresh(file));
    // This load reads the replaced file, so the new bytes have taken the place of the old ones.
    EXPECT_EQ(ColorOf(Load("img/c.png")->sprite), QColor(Qt::cyan));
}

TEST_F(Sprites, AFailedTransferGivesTheEmptySpriteAndCachesNothing) {
    Testing::LogCapture log;
    auto load = Load("img/gone.png");
    Settle(*load);
    ASSERT_EQ(load->calls, 1);
    EXPECT_TRUE(IsEmptySprite(load->sprite));
    EXPECT_TRUE(log.Contains(", URL:" + server_.Url("/img/gone.png")));
    Request::FinishCacheWrites();
    EXPECT_FALSE(fs::exists(Request::CachePath("img/gone.png")));

    // A failure is not remembered: the same URL is asked for again, which makes two requests.
    Settle(*Load("img/gone.png"));
    EXPECT_EQ(server_.Requests().size(), 2u);
}

TEST_F(Sprites, AReplyThatIsNoPictureDeliversNothing) {
    content_["/img/text.png"] = Testing::Answer::Status(200, "<html>");
    Testing::LogCapture log;
    auto load = Load("img/text.png");
    // No callback comes here, so the wait ends when the owner has no transfer pending.
    Settle(*load);
    EXPECT_EQ(load->calls, 0);
    EXPECT_TRUE(log.Contains("Load from remote failed : "));
    Request::FinishCacheWrites();
    // The reply is cached only if it decodes; otherwise the bad bytes would be served as a fresh
    // file later.
    EXPECT_FALSE(fs::exists(Request::CachePath("img/text.png")));
}

TEST_F(Sprites, AnUnexpandedTemplateIsNeverRequested) {
    auto load = Load("img/${name}.png");
    EXPECT_TRUE(load->atOnce);
    EXPECT_TRUE(IsEmptySprite(load->sprite));
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(Sprites, ADamagedFreshCacheFileIsUsedAsItIs) {
    Core::WriteFileAtomic(Request::CachePath("img/d.png"), "garbage");
    content_["/img/d.png"] = Testing::Answer::Status(200, Png(Qt::red));
    auto load = Load("img/d.png");
    EXPECT_TRUE(load->atOnce);
    // Freshness goes by age, not content, so the garbage is taken and the good picture on the
    // server is not asked for.
    EXPECT_TRUE(IsEmptySprite(load->sprite));
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(Sprites, InBundleModeOnlyTheCallbackFormFetchesAnAbsoluteUrl) {
    const std::string url = server_.Url("/img/e.png");
    // The same URL names a magenta picture in the package and a dark green one on the server.
    OpenPackage({{url, Png(Qt::magenta)}});
    content_["/img/e.png"] = Testing::Answer::Status(200, Png(Qt::darkGreen));

    auto fetched = Load(url);
    Settle(*fetched);
    EXPECT_EQ(ColorOf(fetched->sprite), QColor(Qt::darkGreen));

    auto task = Request::LoadSpriteAsync(url);
    // The task form looks in the package even for an absolute URL and so is done at once; the one
    // request counted below belongs to the callback form.
    ASSERT_TRUE(task.Done());
    EXPECT_EQ(ColorOf(task.Result()), QColor(Qt::magenta));
    EXPECT_EQ(server_.Requests().size(), 1u);
}

TEST_F(Sprites, ALoadGoesWithItsOwner) {
    content_["/img/slow.png"] = Testing::Answer::Stall();
    auto load = Load("img/slow.png");
    // The request must have reached the server before the owner goes, or there would be no open
    // connection to see closed.
    ASSERT_TRUE(Testing::RunUntil([&] { return !server_.Requests().empty(); }));
    owner_.reset();
    ASSERT_TRUE(Testing::RunUntil([&] { return server_.ClosedByClient() > 0; }));
    // The callback does not run even to report the cancelled load.
    EXPECT_EQ(load->calls, 0);
}

TEST_F(Sprites, TheTaskFormsFetchAndFallBackToTheEmptySprite) {
    content_["/img/f.png"] = Testing::Answer::Status(200, Png(Qt::gray));
    auto fetched = Request::LoadSpriteAsync("img/f.png");
    ASSERT_TRUE(Testing::RunUntil([&] { return fetched.Done(); }));
    EXPECT_EQ(ColorOf(fetched.Result()), QColor(Qt::gray));
    Request::FinishCacheWrites();
    EXPECT_TRUE(Request::IsFresh(Request::CachePath("img/f.png")));

    // An absolute URL is fetched as it is, without the base in front.
    auto absolute = Request::LoadSpriteFromRemoteAsync(server_.Url("/img/f.png"));
    ASSERT_TRUE(Testing::RunUntil([&] { return absolute.Done(); }));
    // With the base put in front, the path would match no content and the result would be the
    // empty sprite.
    EXPECT_EQ(ColorOf(absolute.Result()), QColor(Qt::gray));

    auto failed = Request::LoadSpriteFromRemoteAsync("img/none.png");
    ASSERT_TRUE(Testing::RunUntil([&] { return failed.Done(); }));
    EXPECT_TRUE(IsEmptySprite(failed.Result()));
}

TEST_F(Sprites, TheSynchronousFormNeverWaitsForTheNetwork) {
    // The server would never answer, so a call that waited for it could not return with a picture.
    content_["/img/g.png"] = Testing::Answer::Stall();
    Testing::LogCapture log;
    EXPECT_TRUE(IsEmptySprite(Request::LoadSprite("img/g.png")));
    EXPECT_EQ(log.Errors(), 1u);
    OpenPackage({{"img/g.png", Png(Qt::red)}});
    // The same call gives the picture once a package holds it, as reading an entry needs no
    // waiting.
    EXPECT_EQ(ColorOf(Request::LoadSprite("img/g.png")), QColor(Qt::red));
}

}  // namespace
}  // namespace AssetTests
