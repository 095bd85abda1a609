#pragma once
// The video ("video"): a clip from the game package shown across the element's
// rectangle, with its sound at the player's video level, a start delay and
// repeats. In mode "video" a click on it shows or hides a control overlay:
// play, pause, five seconds back and forward, a progress bar and the time.
//
// Ownership: the scene owns the video (and may hand it to the next scene by its
// handoff key, where it plays on); the video builds its own engine object, owns
// its player and its overlay, and destroys them when it is destroyed. Pictures
// are decoded off the main thread by the player; the main thread only takes the
// one that is due.
//
// Failures: a clip that is missing, damaged or of a kind the player cannot show
// gives no clip (the loader writes one error line); the commands then do nothing
// but Stop's flags, and the story goes on. Main thread only.
#include <QPointer>

#include <memory>
#include <string>

#include "Core/Signal.h"
#include "Platform/Media/VideoPlayer.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Render/Components/LumGameObject.h"
#include "Render/Components/TimedPlay.h"

namespace Render::Components::GameObjects {

class LumVideo final : public LumGameObject {
public:
    /// Live video objects; written to the log as they come and go.
    static inline int instanceCount = 0;

    LumVideo(IStageScene& scene, const Element& element);
    ~LumVideo() override;

    void Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations) override;
    /// Moves the overlay's bar and time on.
    void Update() override;
    void OnDestroyed() override;
    /// "play", "pause", "resume", "stop".
    void Invoke(std::string_view funcName, const std::vector<Core::Json>& args) override;
    /// In mode "video" a click toggles the overlay, besides the pressed feedback.
    void OnBindingDefaultEventHandler(EventHandlers::PointerHandler* pointerHandler,
                                      EventHandlers::DragDropHandler* dragDropHandler) override;

    /// Starts from idle: after `delay`, the clip plays `repeat` + 1 times (for ever when negative).
    void Play();
    void Pause();
    void Resume();
    void Stop();

    /// Mode "video": shows the overlay when hidden, hides it when shown.
    void HandleVideoClick();
    // The overlay's buttons: they act on the player and leave the play state alone.
    void PlayVideo();
    void PauseVideo();
    void RewindVideo();
    void SkipVideo();

    /// The player's video level ("sys.env.video.1") times the element's volume, within 0..1.
    float GetCalcVolume() const;
    /// hh:mm:ss of `seconds` past midnight; the hours wrap at 24, fractions are dropped.
    static std::string FormatTime(double seconds);

    /// The parts of the overlay; all none outside mode "video".
    struct Controls {
        Platform::Scene::Object root, progressBarBackground, progressBar, timeText;
        Platform::Scene::Object playButton, pauseButton, rewindButton, skipButton;
        QPointer<Platform::Ui::Text> time;
    };
    const Controls& Overlay() const { return controls_; }
    bool OverlayShown() const { return controls_.progressBarBackground.ActiveSelf(); }
    Platform::Media::VideoPlayer* Player() const { return video.get(); }
    /// Plays ended since the last Play().
    int PlayCount() const { return _playCount; }
    Platform::Ui::RawImage* Picture() const { return rawImage; }

private:
    bool Playable() const;
    void StartNow();
    void DefaultOnComplete();
    void BuildOverlay();
    void SetUIVisibility(bool visible);
    void ShowPaused(bool paused);

    WaitingTimeline _seq;
    QPointer<Platform::Ui::RawImage> rawImage;
    std::unique_ptr<Platform::Media::VideoPlayer> video;
    Controls controls_;
    bool isVideoPaused = false;
    Core::Connection ended_;
    Core::Connection picture_;
    PointerAction toggle_;
};

}  // namespace Render::Components::GameObjects
