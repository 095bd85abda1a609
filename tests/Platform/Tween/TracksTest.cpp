/*
 * Checks the ready-made tracks for vectors, rotations, shakes and typed text. Each test plays a
 * track through a Service, steps the clock and compares what the setter wrote. Progress is eased,
 * so half the time covers 0.75 of the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Core/Clock.h"
#include "Platform/Tween/Service.h"

namespace Platform::Tween {
namespace {

class Tracks : public testing::Test {
protected:
    Core::Clock clock;
    Service service{clock};
    Vector3 vector;
    VectorGetter get = [this] { return vector; };
    VectorSetter set = [this](const Vector3& v) { vector = v; };
};

TEST_F(Tracks, AVectorMovesEveryAxis) {
    vector = {10, 20, 0};
    Handle tween = service.Play(To(&vector, get, set, {30, 0, 4}, 1));
    clock.Step(0.5);
    // Each axis has gone 0.75 of its way: 10 + 15 = 25, 20 - 15 = 5 and 0 + 3 = 3.
    EXPECT_EQ(vector, (Vector3{25, 5, 3}));
    clock.Step(0.5);
    EXPECT_EQ(vector, (Vector3{30, 0, 4}));
}

TEST_F(Tracks, RotationTakesTheShortestWay) {
    struct Row {
        double from, to, halfway;
    };
    // The turn is cut to the short way round: 350 to 10 is +20, so halfway reads 350 + 15 = 365; 0
    // to -270 is +90 and reads 67.5; 720 is no turn at all.
    for (Row row : {Row{350, 10, 365}, Row{10, 350, -5}, Row{0, 90, 67.5}, Row{0, -270, 67.5}, Row{0, 720, 0}}) {
        vector = {0, 0, row.from};
        Handle tween = service.Play(Rotate(&vector, get, set, {0, 0, row.to}, 1));
        clock.Step(0.5);
        EXPECT_NEAR(vector.z, row.halfway, 1e-9) << row.from << " to " << row.to;
        clock.Step(0.5);
        // The end is the angle as given, not the one the turn added up to: 10, not 370.
        EXPECT_EQ(vector.z, row.to);
    }
}

TEST_F(Tracks, AShakeStaysWithinItsStrengthFadesAndComesBack) {
    // A fixed seed keeps the checks on early and late from varying between runs.
    service.Seed(3);
    vector = {100, 50, 0};
    ShakeSettings settings{{20, 0, 0}, 100, 80, true};
    Handle tween = service.Play(Shake(&vector, get, set, settings, 1));
    // Largest offsets seen: steps 1 to 29 raise early, 30 to 99 raise late. The step after the
    // loop ends the shake.
    double early = 0, late = 0;
    for (int i = 1; i < 100; ++i) {
        clock.Step(0.01);
        double offset = std::abs(vector.x - 100);
        EXPECT_LE(offset, 20 + 1e-9);
        EXPECT_EQ(vector.y, 50);  // a horizontal shake leaves y alone
        (i < 30 ? early : late) = std::max(i < 30 ? early : late, offset);
    }
    EXPECT_GT(early, 10);
    EXPECT_LT(late, early);
    clock.Step(0.01);
    EXPECT_EQ(vector, (Vector3{100, 50, 0}));
}

TEST_F(Tracks, TypingStepsByCharacterAndKeepsTagsWhole) {
    struct Row {
        const char* text;
        Markup markup;
        double eased;  // eased progress to look at, away from a character boundary
        const char* shown;
    };
    // Plain counts tag characters too: 0.37 of the nine in the bold row is 3.33, just the opening
    // tag. KeepTags counts the two letters: 0.6 gives 1.2, so one letter with the tag before it. A
    // bracket that opens no tag counts as a character.
    const Row rows[] = {
        {"日本語だ", Markup::Plain, 0.8, "日本語"},
        {"héllo", Markup::Plain, 0.5, "hé"},
        {"<b>ab</b>", Markup::Plain, 0.37, "<b>"},
        {"<b>ab</b>", Markup::KeepTags, 0.6, "<b>a"},
        {"<b>ab</b>", Markup::KeepTags, 1, "<b>ab</b>"},
        {"x<color=#fff>yz</color>", Markup::KeepTags, 0.8, "x<color=#fff>y"},
        {"a < b", Markup::KeepTags, 0.7, "a <"},
        {"", Markup::KeepTags, 1, ""},
    };
    for (const Row& row : rows) {
        Core::Clock rowClock;
        Service rowService(rowClock);
        std::vector<std::string> writes;
        Handle tween = rowService.Play(Type(
            nullptr, [&](const std::string& s) { writes.push_back(s); }, row.text, 1, row.markup));
        // The progress at which Ease reaches `eased`.
        double progress = 1 - std::sqrt(1 - row.eased);
        // Ease is 1 - (1 - p)^2, so an eased 0.8 needs p = 0.553, which is also the time to step
        // as the duration is 1.
        rowClock.Step(progress);
        // Even the empty text must be written once, or back() would have nothing to return.
        ASSERT_FALSE(writes.empty()) << row.text;
        EXPECT_EQ(writes.back(), row.shown) << row.text << " at " << row.eased;
        rowClock.Step(1);
        EXPECT_EQ(writes.back(), row.text);
        for (size_t i = 1; i < writes.size(); ++i) EXPECT_NE(writes[i], writes[i - 1]) << "rewrote an unchanged text";
    }
}

}  // namespace
}  // namespace Platform::Tween
