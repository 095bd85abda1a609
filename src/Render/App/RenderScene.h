#pragma once
// The component that hosts the story engine in the engine's own platform scene
// ("Render"). The launcher hands it an opened game package through Init; the
// host builds one engine instance for it, drives it once a frame, forwards
// Escape, saves the system database when the application is paused or quits,
// and on the game's exit returns to the launcher scene it came from or, in a
// stand-alone build, quits. A stand-alone build opens "android.ab" of the
// read-only data folder itself (or, with a package given on the command line,
// that file) and plays it at once.
//
// A game that cannot start (a package that cannot be opened, downloaded or read)
// leaves its reason on the loading screen. The next press or key returns to the
// launcher, or in a stand-alone build quits with status 1.
//
// The statics (package, engine instance, playing flag) are one set for the
// process and outlive the component across scene loads. The engine instance is
// destroyed between frames, never from inside a step of its own.
#include <QCoreApplication>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Clock.h"
#include "Core/Json.h"
#include "Core/Signal.h"
#include "Platform/Scene/Component.h"
#include "Render/App/App.h"
#include "Render/App/LoadingScreen.h"
#include "Render/App/SystemInfo.h"

namespace Platform::Storage {
class Package;
}

class RenderScene : public Platform::Scene::Component {
public:
    /// What the program knows of its own build, set once at start; every host shows it in its overlay.
    static inline std::string programVersion = "0.0.0";
    static inline std::string programTime;

    // Settings of the scene data.
    std::string version = programVersion;
    std::string updatedAt = programTime;
    std::string buildTime = programTime;
    std::string platform;
    /// Inside the launcher: exit returns to it, and the handed-over package plays from the
    /// first frame after the start.
    bool isPlatform = false;
    /// Stand-alone only: the package to download and play at start; empty: the local file.
    std::string AssetBundleUrl;

    /// The engine scene's parts on the current scene: its loading popup and the host object with
    /// this component, which belongs to that scene and goes with it.
    static RenderScene* BuildHost();
    /// Called by the launcher before it activates the engine scene; ignored while a game plays.
    static void Init(Core::Json options, std::optional<Core::Json> game,
                     std::shared_ptr<Platform::Storage::Package> bundle);
    /// Starts the engine on the held package; once per game.
    void RunApp();
    /// The loading bar at `progress` (0..1) and its text, as "50%".
    void SetLoadingProgress(float progress);
    static std::string ProgressText(float progress);
    /// Opens the file at assetBundleLocalPath into the held package (none when it cannot be opened).
    static void LoadLocalAssetBundle();
    /// Downloads the package at `url` (no time-out, no retry) and plays it; a failure is logged.
    Core::Task<void> DownloadAndUseAssetBundle(std::string url);
    /// Frees every asset that nothing holds.
    static void OnLowMemory();
    /// Saves the engine's system database while a game plays (pause, resume, quit).
    static void SaveWhilePlaying();

    static bool Playing() { return playing; }
    /// Forgets the held package and engine instance, as at process start; for a process that
    /// plays several games from scratch, such as a test. Not while a game plays.
    static void Reset();
    /// The application is going away: while a game plays, its system database is saved and,
    /// inside the launcher, the return is marked as at the game's exit, so that the launcher
    /// shows where the player was at its next start. Then the engine instance goes. Call it
    /// between frames, while Qt and the stage the instance draws on still exist.
    static void Shutdown();
    static Render::App* CurrentApp() { return app.get(); }
    static std::filesystem::path assetBundleLocalPath;
    /// What the exit returns to inside the launcher, and what the loading bar shows.
    static inline std::string loadingText;
    static inline float loadingValue = 0;
    static inline bool loadingShown = false;
    /// Ends the application with a status; a test may put its own here.
    static inline std::function<void(int)> quitApplication = [](int status) { QCoreApplication::exit(status); };

    const Render::LoadingScreen& Loading() const { return loading_; }

protected:
    void Awake() override;
    void Start() override;
    /// While a game plays, as its engine instance says; otherwise (loading, a failure, the overlay) always.
    bool WantsFrames() const override;
    void Update() override;

private:
    void ExitSequence();
    /// The exit's way back inside the launcher: the package and the engine instance go, and
    /// the launcher scene comes back.
    void ReturnToLauncher();
    void LoadLauncherScene();
    /// Nothing can be played: `reason` is logged and stays on the loading screen.
    void StartFailed(const std::string& reason);

    static inline std::shared_ptr<Platform::Storage::Package> bundle;
    static inline std::unique_ptr<Render::App> app;
    static inline std::optional<Core::Json> gameData;
    static inline Core::Json options;
    static inline bool playing = false;
    /// The playing game was handed over by the launcher and returns to it.
    static inline bool inLauncher = false;
    Core::Connection lowMemory_, paused_, resumed_, quit_;
    /// The way back to the launcher, pending until the end of the frame that asked for it.
    Core::Connection teardown_;
    bool runAfterStart_ = false;
    /// Why the game could not start; empty while nothing failed.
    std::string failure_;
    Render::LoadingScreen loading_;
    Core::Owner downloads_;
    Render::SystemInfo systemInfo_;
};

/// A component for a transit scene: once it has run for three seconds, it frees every asset
/// that nothing holds, on that frame and on every later one.
class EmptyScene : public Platform::Scene::Component {
public:
    /// Seconds of frame time since the component started; never reset.
    double deltaTime = 0;

protected:
    void Awake() override { SetUpdating(true); }
    void Update() override;
};

namespace Render {

/// Stand-alone play of one package file: registers the engine scene "Render" with a host
/// that plays `package` in place of "android.ab", and loads it. Call after the stage and
/// the stores are made. With a `downloadUrl`, the package is downloaded from there at
/// start and the file is not opened. False, with an error line, when there is no stage; a
/// package that cannot be opened or read is reported on the loading screen.
bool PlayPackageStandalone(const std::filesystem::path& package, const std::string& downloadUrl = {});

/// Starts opening `package` and reading its game document on a thread of its own, for the
/// stand-alone play of that file which follows: the window and its graphics come up meanwhile,
/// and the start takes both as they are, failures included. Callable before the application
/// object exists.
void OpenPackageAhead(const std::filesystem::path& package);

}  // namespace Render
