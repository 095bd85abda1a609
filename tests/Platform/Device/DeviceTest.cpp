/*
 * Tests the device layer against the running system: folders, language, quit notices, browser and
 * clipboard, windows and random numbers. The tests need a Qt GUI application object, since they
 * open windows and process events. Several of them replace process-wide settings, such as the data
 * folder, the system language or the URL handlers, and set them back so that later tests see the
 * defaults. Where a result arrives through the event loop, a helper processes events until it is
 * there or ten seconds have passed.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QLocale>
#include <QSysInfo>
#include <QWindow>

#include "Platform/Device/Desktop.h"
#include "Platform/Device/Display.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/Locale.h"
#include "Platform/Device/Notices.h"
#include "Platform/Device/Random.h"
#include "Platform/Device/System.h"
#include "Support/LogCapture.h"
#include "UrlCatcher.h"

namespace {

using namespace Platform::Device;
namespace fs = std::filesystem;

// The condition is looked at before the limit, so one that already holds succeeds without any
// event being processed.
bool RunUntil(const std::function<bool()>& done) {
    QDeadlineTimer limit(10'000);
    while (!done()) {
        if (limit.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

TEST(Folders, TheDataFolderCanBeReplacedAndIsMadeWhenMissing) {
    const fs::path standard = DataFolder();
    ASSERT_FALSE(standard.empty());
    if (const char* home = std::getenv("XDG_DATA_HOME")) {
        EXPECT_EQ(standard.string().rfind(home, 0), 0u) << standard << " is not under " << home;
    }

    // Neither the folder nor its parent exists after the clean-up, so SetDataFolder has to make
    // both levels.
    const fs::path chosen = fs::temp_directory_path() / ("quillo-device-" + std::to_string(::getpid())) / "data";
    fs::remove_all(chosen.parent_path());
    SetDataFolder(chosen);
    EXPECT_EQ(DataFolder(), chosen);
    EXPECT_TRUE(fs::is_directory(chosen));
    const auto free = FreeDiskSpace();
    ASSERT_TRUE(free.has_value());
    EXPECT_GT(*free, 0);

    const fs::path before = fs::current_path();
    fs::current_path(chosen);
    // A relative path is tied to the working directory at the moment it is set. The directory is
    // changed back before the check, so a path resolved only on reading would give a different
    // folder.
    SetDataFolder("relative");
    fs::current_path(before);
    EXPECT_EQ(DataFolder(), chosen / "relative");

    // An empty path drops the replacement and brings the standard folder back; the read-only
    // folder below follows the same rule.
    SetDataFolder({});
    EXPECT_EQ(DataFolder(), standard);
    fs::remove_all(chosen.parent_path());

    EXPECT_EQ(ReadOnlyDataFolder(), fs::path(QCoreApplication::applicationDirPath().toStdString()) / "data");
    SetReadOnlyDataFolder(chosen);
    EXPECT_EQ(ReadOnlyDataFolder(), chosen);
    SetReadOnlyDataFolder({});
}

TEST(Locale, TheSystemLanguageIsALanguageAndRegionTag) {
    struct Row {
        QLocale locale;
        const char* tag;
    };
    // Qt's C locale names no real region, so it is given as en-US.
    const Row rows[] = {
        {QLocale("zh_TW"), "zh-TW"}, {QLocale("zh_CN"), "zh-CN"}, {QLocale("en_US"), "en-US"},
        {QLocale("pt_BR"), "pt-BR"}, {QLocale::c(), "en-US"},
    };
    for (const Row& row : rows) EXPECT_EQ(LanguageTag(row.locale), row.tag);

    SetSystemLanguage("ja-JP");
    EXPECT_EQ(SystemLanguage(), "ja-JP");
    // No value ends the override, and the language comes from the system again.
    SetSystemLanguage(std::nullopt);
    EXPECT_EQ(SystemLanguage(), LanguageTag(QLocale::system()));
}

TEST(Notices, TerminationSignalsAndClosingTheWindowRaiseOneQuitNotice) {
    Notices& notices = Notices::Main();
    notices.CatchTerminationSignals();
    std::vector<QuitReason> reasons;
    {
        // The connection ends with this block, which is what makes the last part of the test run
        // with nobody listening.
        auto listening = notices.Quit().Connect([&](QuitReason reason) { reasons.push_back(reason); });

        // The handler must be in place by now, or the raised signal would end the test process.
        // The notice comes through the event loop, hence the wait; SIGINT after SIGTERM shows that
        // catching goes on after the first signal.
        ASSERT_EQ(::raise(SIGTERM), 0);
        ASSERT_TRUE(RunUntil([&] { return reasons.size() == 1; }));
        ASSERT_EQ(::raise(SIGINT), 0);
        ASSERT_TRUE(RunUntil([&] { return reasons.size() == 2; }));

        QWindow window;
        window.resize(200, 100);
        window.show();
        notices.WatchWindow(window);
        // With a listener the close is refused and only reported. The reason is compared straight
        // afterwards without a wait, so the notice has to be raised within close().
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(window.isVisible()) << "the listener decides when the program ends";
        EXPECT_EQ(reasons,
                  (std::vector<QuitReason>{QuitReason::Terminate, QuitReason::Interrupt, QuitReason::WindowClosed}));
    }
    // Nobody listening: the window closes as any other.
    QWindow window;
    window.show();
    notices.WatchWindow(window);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(reasons.size(), 3u);
}

TEST(Desktop, OnlyWebAndMailAddressesReachTheBrowser) {
    Testing::UrlCatcher catcher;
    const char* schemes[] = {"http", "https", "mailto", "file", "ftp", "javascript", "data", "smb"};
    // Refused schemes get the catcher as well, so an address let through by mistake raises the
    // count instead of starting a real program.
    for (const char* scheme : schemes) QDesktopServices::setUrlHandler(scheme, &catcher, "Open");

    struct Row {
        const char* url;
        bool opened;
    };
    const Row rows[] = {
        {"https://example.com/privacy?lang=zh-TW", true},
        {"http://example.com", true},
        {"HTTPS://example.com/terms", true},
        {"mailto:help@example.com", true},
        {"file:///etc/passwd", false},
        {"ftp://example.com/x", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"smb://host/share", false},
        {"https://", false},
        {"mailto:", false},
        {"/relative/path", false},
        {"example.com", false},
        {"", false},
    };
    Testing::LogCapture log;
    size_t expected = 0;
    for (const Row& row : rows) {
        EXPECT_EQ(OpenInBrowser(row.url), row.opened) << row.url;
        if (row.opened) ++expected;
        EXPECT_EQ(catcher.opened.size(), expected) << row.url;
    }
    // The catcher is local to this test, so the handlers must be removed before it is destroyed.
    for (const char* scheme : schemes) QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_FALSE(log.Contains("passwd")) << "a refused address is not written out";
}

TEST(Desktop, ClipboardTextRoundTrips) {
    SetClipboardText("UUID 複製 ✓");
    EXPECT_EQ(ClipboardText(), "UUID 複製 ✓");
}

TEST(Display, ALandscapeRequestSwapsTheWindowsSidesAndBack) {
    QWindow window;
    window.resize(300, 600);
    window.show();
    Display display;
    display.Attach(&window);
    EXPECT_EQ(display.CurrentOrientation(), Orientation::Portrait);

    display.SetOrientation(Orientation::Landscape);
    ASSERT_TRUE(RunUntil([&] { return window.size() == QSize(600, 300); })) << window.width() << "x" << window.height();
    EXPECT_EQ(display.CurrentOrientation(), Orientation::Landscape);
    display.SetOrientation(Orientation::Landscape);  // already so: nothing turns
    ASSERT_TRUE(RunUntil([&] { return window.size() == QSize(600, 300); }));

    display.SetOrientation(Orientation::Portrait);
    ASSERT_TRUE(RunUntil([&] { return window.size() == QSize(300, 600); }));

    display.SetFullScreen(true);
    EXPECT_TRUE(display.FullScreen());
    display.SetFullScreen(false);
    EXPECT_FALSE(display.FullScreen());
}

TEST(Display, AScreenIsThere) {
    const ScreenInfo screen = PrimaryScreen();
    EXPECT_GT(screen.width, 0);
    EXPECT_GT(screen.height, 0);
    EXPECT_GE(screen.pixelWidth, screen.width);
}

TEST(System, ThePlatformIsNamedAsTheSystemNamesItself) {
    // Reports and tracking values carry this: the system's own name, not a word fixed at build time.
    const std::string name = PlatformName();
    EXPECT_FALSE(name.empty());
    // On Android, or where Qt has no product name to give, only the check for a non-empty name
    // applies.
    if (QSysInfo::productType() != QLatin1String("android") && !QSysInfo::prettyProductName().isEmpty()) {
        EXPECT_EQ(name, QSysInfo::prettyProductName().toStdString());
    }
}

TEST(Random, ASeedRepeatsItsDrawsAndRangesHoldBothEnds) {
    Random a(42), b(42);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(a.Between(0, 1'000'000), b.Between(0, 1'000'000));

    bool low = false, high = false;
    // Five values are possible, so 2000 draws practically cannot miss an end, and the fixed seed
    // makes the outcome the same on each run.
    for (int i = 0; i < 2000; ++i) {
        const int64_t value = a.Between(-2, 2);
        ASSERT_TRUE(value >= -2 && value <= 2) << value;
        low |= value == -2;
        high |= value == 2;
        const double unit = a.Unit();
        ASSERT_TRUE(unit >= 0.0 && unit < 1.0);
        ASSERT_LT(a.Index(5), 5u);
    }
    EXPECT_TRUE(low && high);
    EXPECT_EQ(a.Index(1), 0u);
    // An empty range has no value to return, so it throws; the same goes for bounds in the wrong
    // order.
    EXPECT_THROW(a.Index(0), std::invalid_argument);
    EXPECT_THROW(a.Between(3, 2), std::invalid_argument);

    Random::Main().Seed(7);
    const int64_t first = Random::Main().Between(0, 1 << 30);
    Random::Main().Seed(7);
    EXPECT_EQ(Random::Main().Between(0, 1 << 30), first);
}

}  // namespace
