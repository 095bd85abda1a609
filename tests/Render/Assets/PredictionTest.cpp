// Pictures decoded before the click that shows them: what the loader then serves,
// what a new prediction lets go of, and what the budget keeps out.
#include "AssetFixture.h"
#include "Render/Assets/Prediction.h"
#include "Support/LogCapture.h"

#include <chrono>
#include <future>
#include <thread>

namespace AssetTests {
namespace {

using Render::Assets::Prediction;

class Predictions : public AssetFixture {
protected:
    void TearDown() override {
        Prediction::Clear();
        Prediction::budget = kBudget;
        AssetFixture::TearDown();
    }
    static inline const size_t kBudget = Prediction::budget;
};

TEST_F(Predictions, APredictedPictureIsServedAsThePackageServesIt) {
    OpenPackage({{"bg/a.png", Png(Qt::red, 8, 4)}, {"bg/b.png", Png(Qt::blue)}, {"bad.png", "not a picture"}});
    Prediction::Predict({"bg/a.png", "bg/b.png", "bad.png", "missing.png", "http://host/c.png", " ", "bg/${n}.png"});
    EXPECT_EQ(Prediction::Count(), 2u);  // only the package's pictures
    EXPECT_EQ(Prediction::HeldBytes(), size_t(8 * 4 * 4 + 4 * 2 * 4));

    const auto predicted = Prediction::Find("bg/a.png");
    ASSERT_TRUE(predicted);
    EXPECT_EQ(predicted->size(), QSize(8, 4));
    auto red = Load("bg/a.png");
    EXPECT_TRUE(red->atOnce);
    EXPECT_EQ(red->sprite.Size(), QSizeF(8, 4));
    EXPECT_EQ(ColorOf(red->sprite), QColor(Qt::red));
    EXPECT_EQ(red->sprite.Image().cacheKey(), predicted->cacheKey());

    // What was passed over loads as it always did.
    EXPECT_FALSE(Prediction::Find("bad.png"));
    Testing::LogCapture log;
    EXPECT_TRUE(Load("bad.png")->sprite.IsNull());
    EXPECT_TRUE(log.Contains("bad.png"));
    EXPECT_TRUE(Load("missing.png")->sprite.IsNull());
}

TEST_F(Predictions, ANewPredictionLetsGoOfWhatItNoLongerNames) {
    OpenPackage({{"bg/a.png", Png(Qt::red)}, {"bg/b.png", Png(Qt::blue)}});
    Prediction::Predict({"bg/a.png", "bg/b.png"});
    Prediction::Predict({"bg/b.png"});
    EXPECT_EQ(Prediction::Count(), 1u);
    EXPECT_FALSE(Prediction::Find("bg/a.png"));
    EXPECT_TRUE(Prediction::Find("bg/b.png"));
    EXPECT_EQ(ColorOf(Load("bg/a.png")->sprite), QColor(Qt::red));  // from the package, as before

    // Another game's package: nothing predicted for the first one is served.
    OpenPackage({{"bg/b.png", Png(Qt::green)}});
    EXPECT_FALSE(Prediction::Find("bg/b.png"));
    EXPECT_EQ(ColorOf(Load("bg/b.png")->sprite), QColor(Qt::green));
}

TEST_F(Predictions, APictureShownSmallerIsPredictedAtTheSizeShown) {
    OpenPackage({{"bg/big.png", Png(Qt::red, 40, 20)}});
    Prediction::Predict({{"bg/big.png", QSize(10, 4)}});
    EXPECT_EQ(Prediction::HeldBytes(), size_t(10 * 5 * 4));  // the least of its shape that covers 10 x 4
    const auto predicted = Prediction::Find("bg/big.png", QSize(10, 4));
    ASSERT_TRUE(predicted);
    EXPECT_EQ(predicted->size(), QSize(10, 5));
    const auto shown = Load("bg/big.png", QSize(10, 4));
    EXPECT_EQ(shown->sprite.Image().cacheKey(), predicted->cacheKey());
    EXPECT_EQ(ColorOf(shown->sprite), QColor(Qt::red));

    // Shown at another size, it is decoded for that size as before.
    EXPECT_FALSE(Prediction::Find("bg/big.png"));
    EXPECT_EQ(Load("bg/big.png")->sprite.Size(), QSizeF(40, 20));
    EXPECT_EQ(Load("bg/big.png", QSize(20, 10))->sprite.Size(), QSizeF(20, 10));

    // Asked for at its own size next, the one decoded small goes.
    Prediction::Predict({"bg/big.png"});
    EXPECT_EQ(Prediction::HeldBytes(), size_t(40 * 20 * 4));
    EXPECT_EQ(Prediction::Find("bg/big.png")->size(), QSize(40, 20));
}

TEST_F(Predictions, OneHeldAtItsOwnSizeServesAnySizeItIsShownAt) {
    OpenPackage({{"bg/big.png", Png(Qt::red, 40, 20)}});
    Prediction::Predict({"bg/big.png"});
    const auto whole = Prediction::Find("bg/big.png");
    ASSERT_TRUE(whole);
    const auto smaller = Prediction::Find("bg/big.png", QSize(10, 4));
    ASSERT_TRUE(smaller);
    EXPECT_EQ(smaller->cacheKey(), whole->cacheKey());
    EXPECT_EQ(Load("bg/big.png", QSize(10, 4))->sprite.Image().cacheKey(), whole->cacheKey());
}

TEST_F(Predictions, TheBudgetKeepsOutWhatDoesNotFit) {
    OpenPackage({{"big.png", Png(Qt::red, 8, 4)}, {"small.png", Png(Qt::blue, 2, 2)}, {"next.png", Png(Qt::green)}});
    Prediction::budget = 8 * 4 * 4 + 2 * 2 * 4;
    Prediction::Predict({"big.png", "next.png", "small.png"});
    EXPECT_TRUE(Prediction::Find("big.png"));
    EXPECT_FALSE(Prediction::Find("next.png"));  // 32 bytes more than the budget allows
    EXPECT_TRUE(Prediction::Find("small.png"));
    EXPECT_EQ(Prediction::HeldBytes(), Prediction::budget);
    EXPECT_EQ(ColorOf(Load("next.png")->sprite), QColor(Qt::green));
}

TEST_F(Predictions, PicturesDecodedBeforeThePackageWasInUseAreServedOnceAdopted) {
    using Platform::Storage::BytesAsset;
    const BytesAsset red(Png(Qt::red, 8, 4)), blue(Png(Qt::blue, 40, 20)), green(Png(Qt::green, 4, 2));
    const auto ready = [](QImage picture) {
        std::promise<QImage> decoded;
        decoded.set_value(std::move(picture));
        return decoded.get_future().share();
    };
    const QImage first = Prediction::DecodeWhole(red);
    ASSERT_EQ(first.size(), QSize(8, 4));
    const QImage whole = Prediction::DecodeWhole(blue);
    std::promise<QImage> later;  // still decoding when adopted
    OpenPackage({{"bg/a.png", Png(Qt::red, 8, 4)}, {"bg/big.png", Png(Qt::blue, 40, 20)}});
    Prediction::budget = 8 * 4 * 4 + 10 * 5 * 4 + 4 * 2 * 4;
    Prediction::Adopt({{"bg/a.png", {}, Prediction::DeclaredSize(red), ready(first)},
                       {"bg/big.png", {10, 4}, {40, 20}, ready(whole)},  // shown smaller
                       {"bg/c.png", {}, {4, 2}, later.get_future().share()},
                       {"bg/d.png", {}, {4, 2}, ready(Prediction::DecodeWhole(green))}});  // past the budget
    EXPECT_EQ(Prediction::Count(), 3u);
    EXPECT_EQ(Prediction::HeldBytes(), Prediction::budget);

    EXPECT_EQ(Load("bg/a.png")->sprite.Image().cacheKey(), first.cacheKey());
    // One shown smaller is held at the size the loader decodes it for, scaled from the whole.
    const auto small = Prediction::Find("bg/big.png", {10, 4});
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), QSize(10, 5));
    const auto shown = Load("bg/big.png", {10, 4});
    EXPECT_EQ(shown->sprite.Image().cacheKey(), small->cacheKey());
    EXPECT_EQ(ColorOf(shown->sprite), QColor(Qt::blue));
    EXPECT_FALSE(Prediction::Find("bg/big.png"));  // not held at its own size
    EXPECT_FALSE(Prediction::Find("bg/d.png"));
    // One still decoding is waited for.
    std::thread decoder([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        later.set_value(Prediction::DecodeWhole(green));
    });
    const auto waited = Prediction::Find("bg/c.png");
    decoder.join();
    ASSERT_TRUE(waited);
    EXPECT_EQ(waited->size(), QSize(4, 2));

    // What the budget cannot hold is not decoded either.
    Prediction::budget = 16;
    EXPECT_TRUE(Prediction::DecodeWhole(blue).isNull());
}

}  // namespace
}  // namespace AssetTests
