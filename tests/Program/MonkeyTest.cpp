// Random clicks and keys on the real program: the sample game stand-alone, and both
// launchers against the local storefront while it stalls, drops, cuts and refuses
// requests now and then. Afterwards the program still leaves cleanly when asked, so
// it neither crashed (a sanitizer report ends it) nor hung. Each run lasts
// QUILLO_MONKEY_SECONDS (a short while by default); QUILLO_MONKEY_SEED repeats one.
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QSize>
#include <QTemporaryDir>

#include "LocalStorefront.h"
#include "SampleProgram.h"

namespace {

using ProgramTests::LocalStorefront;
using ProgramTests::Xdotool;

int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

class Monkey : public ProgramTests::SampleProgram {
protected:
    /// Clicks, drags, scrolls and keys at random on the window until time is up; false once
    /// the program has ended by itself.
    bool Play(QRandomGenerator& random, LocalStorefront* store) {
        static const QStringList keys = {"Escape", "Return", "Tab", "space", "BackSpace", "Up", "Down", "a", "1"};
        QDeadlineTimer end(EnvironmentNumber("QUILLO_MONKEY_SECONDS", 20) * 1000);
        QSize size;
        for (int step = 0; !end.hasExpired(); ++step) {
            if (program_.state() != QProcess::Running) return false;
            // A game started from a launcher turns the window to landscape; the input follows.
            if (step % 8 == 0) size = WindowSize();
            const QString x = QString::number(random.bounded(size.width()));
            const QString y = QString::number(random.bounded(size.height()));
            switch (random.bounded(10)) {
                case 0:
                    Xdotool({"key", "--window", window_, keys[random.bounded(int(keys.size()))]});
                    break;
                case 1:
                    Xdotool({"type", "--window", window_, "Qu1llo@x.example"});
                    break;
                case 2:
                    Xdotool({"mousemove", "--window", window_, x, y, "click", random.bounded(2) ? "4" : "5"});
                    break;
                case 3:
                    Xdotool({"mousemove", "--window", window_, x, y, "mousedown", "1", "mousemove_relative", "--",
                             QString::number(random.bounded(-200, 200)), QString::number(random.bounded(-300, 300)),
                             "mouseup", "1"});
                    break;
                default:
                    Xdotool({"mousemove", "--window", window_, x, y, "click", "1"});
                    break;
            }
            if (store && random.bounded(25) == 0) {
                static const char* modes[] = {"stall", "drop", "status", "cut"};
                store->Fault({{"mode", modes[random.bounded(4)]}, {"status", 503}, {"count", random.bounded(1, 4)}});
            }
            program_.waitForFinished(int(random.bounded(30, 400)));
        }
        return true;
    }

    QSize WindowSize() const {
        const QString geometry = Xdotool({"getwindowgeometry", window_});
        const auto at = geometry.indexOf("Geometry: ");
        const QStringList parts = geometry.mid(at + 10).split('\n').first().split('x');
        const QSize size = parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
        return size.isEmpty() ? QSize(585, 1040) : size;
    }

    /// Asks the program to leave, as the desktop does; it must, within half a minute, with status 0.
    void ExpectCleanExit() {
        program_.terminate();
        ASSERT_TRUE(program_.waitForFinished(30000)) << "the program hangs";
        const std::string output = program_.readAll().toStdString();
        EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << output;
        EXPECT_EQ(program_.exitCode(), 0) << output;
    }

    QRandomGenerator Random() {
        const int seed = EnvironmentNumber("QUILLO_MONKEY_SEED", int(QRandomGenerator::global()->generate() >> 1));
        RecordProperty("seed", seed);
        return QRandomGenerator(uint32_t(seed));
    }
};

TEST_F(Monkey, TheSampleGameSurvivesRandomInput) {
    auto random = Random();
    ASSERT_TRUE(Start()) << program_.readAll().toStdString();
    // The story may reach its exit on its own; that ends the program with status 0 as well.
    if (!Play(random, nullptr)) {
        EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program_.exitCode(), 0) << program_.readAll().toStdString();
        return;
    }
    ExpectCleanExit();
}

class MonkeyOnTheLaunchers : public Monkey, public ::testing::WithParamInterface<const char*> {};

TEST_P(MonkeyOnTheLaunchers, TheLauncherSurvivesRandomInputAndAFlakyServer) {
    auto random = Random();
    LocalStorefront store;
    ASSERT_TRUE(store.Running());
    program_.setProcessChannelMode(QProcess::MergedChannels);
    program_.setProcessEnvironment(ProgramTests::ProgramEnvironment());
    program_.start(QUILLO_PROGRAM, {"--settings", store.Settings(), "--launcher", GetParam(), "--data-dir",
                                    data_.path(), "--size", "585x1040"});
    ASSERT_TRUE(program_.waitForStarted(10000));
    window_ = ProgramTests::WaitForWindow(program_);
    ASSERT_FALSE(window_.isEmpty()) << program_.readAll().toStdString();
    Xdotool({"windowmove", window_, "0", "0"});
    ASSERT_TRUE(Play(random, &store)) << program_.readAll().toStdString();
    ExpectCleanExit();
}

INSTANTIATE_TEST_SUITE_P(Both, MonkeyOnTheLaunchers, ::testing::Values("panel", "vel"));

}  // namespace
