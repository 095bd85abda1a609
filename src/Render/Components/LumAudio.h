#pragma once
// The stage kinds that sound: "music", "sound" and "voice". Each plays one clip,
// loaded by the element's url, at a level that is the element's `volume` times
// the player's setting for its channel ("sys.env.<type>.1"), with an optional
// linear fade in and out, a start delay, repeats, and lists of other audio
// objects (by type or by id) to stop when it starts.
//
// Ownership: unlike the visual kinds, an audio object belongs to the engine's
// app-wide list (App::audios), not to its scene. It keeps playing when its scene
// ends, is advanced by the engine every frame, and is replaced when an element
// with the same id makes a new object. The scene it was made in may be gone
// later, so the object remembers only that scene's id and hands out no scene.
// The engine instance empties the list as it goes, so no object (nor the timer
// of its poll) outlives the instance and the clock.
//
// Failure: a blank url or a clip that cannot be loaded leaves the object without
// a clip; play, pause and resume then do nothing and a stop only sets its
// flags. Numbers that are not numbers read 0. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Clock.h"
#include "Platform/Media/AudioPlayer.h"
#include "Render/Assets/Media.h"
#include "Render/Components/LumGameObject.h"

namespace Render::Components::GameObjects {

/// The settings of an audio object, read from its element. Times are in seconds.
struct LumAudioConfig {
    std::string url;
    /// The level in force, 0 to 1: the element's volume times the channel setting.
    float newVolume = 0;
    double delay = 0;
    /// Total plays: 0 and 1 play once, negative plays until stopped.
    int repeat = 1;
    double repeatDelay = 0;
    bool autoplay = false;
    /// Set by an audio job's play list: start as soon as the clip is there.
    bool isPlaying = false;
    bool fadeInIsActive = false;
    double fadeInDuration = 0;
    bool fadeOutIsActive = false;
    double fadeOutDuration = 0;
    Structs::List<Structs::Text> stopTypeList, stopList;

    static LumAudioConfig From(const Element& element);
};

class LumAudio final : public LumGameObject {
public:
    /// Builds the object for `element`, replacing (destroying) an older object of the
    /// same id in the app-wide list, appends it there, then renders it: the way every
    /// audio object is made.
    static std::shared_ptr<LumAudio> Create(IStageScene& scene, const Element& element);
    ~LumAudio() override;

    /// Destroys the first object of the app-wide list whose id is `cid` and drops it.
    static void RemoveFromApp(const std::string& cid);
    /// The per-frame step of every object in the app-wide list, in list order.
    static void UpdateAll();
    /// Destroys every object of the app-wide list and empties it.
    static void ClearApp();
    /// Whether an object of the app-wide list needs the frames to go on: one that plays, waits
    /// to, or fades out. One that is paused, stopped or done asks for none.
    static bool AnyWantsFrames();

    void SetConfig() override;
    void Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations) override;
    /// Schedules this frame's poll for the clock's next step, when the frame's time is known and
    /// before that step's sound is mixed: fades move on and the end of a play is seen there.
    void Update() override;
    /// Whether a poll has work: a fade out, or a play whose fade in or end it has to see.
    bool WantsFrames() const;
    void OnDestroyed() override;
    /// "play", "pause", "resume", "stop", and "SetVolume" with the level as the first argument.
    void Invoke(std::string_view funcName, const std::vector<Core::Json>& args) override;
    /// Takes the level from the new volume (when given) and the channel setting, then merges.
    void PatchConfig(const Element& newConfig) override;
    std::string GetFormattedId() const override;
    IStageScene* GetScene() const override { return nullptr; }

    void Play();
    void Pause();
    void Resume();
    void Stop();
    /// Sets the level now and for later plays, repeats and fades.
    void SetVolume(float level);

    /// True while the player sounds or waits to (not while paused).
    bool IsPlayerPlaying() const;
    const LumAudioConfig& AudioConfig() const { return _audioConfig; }
    /// The id of the scene that made the object.
    const std::string& SceneId() const { return sceneId_; }

private:
    LumAudio(IStageScene& scene, const Element& element);

    bool HasClip() const { return audioSource && audioSource->Clip(); }
    /// Loads the clip of the url; OnClip receives it, or none.
    void LoadClip();
    void OnClip(std::shared_ptr<Assets::AudioClip> clip);
    void StopNow();
    void DefaultOnComplete();
    void StartPlayback(double delay);
    /// Advances a running fade by `dt`; returns its factor (0 to 1), or none when no fade runs.
    static std::optional<float> FadeStep(double& elapsed, double duration, double dt, bool& ended);
    void Poll();

    double _fadeInElapsedTime = 0;
    double _fadeOutElapsedTime = 0;
    LumAudioConfig _audioConfig;
    std::unique_ptr<Platform::Media::AudioPlayer> audioSource;
    std::string sceneId_;
    /// The url whose clip the player holds or is loading.
    std::optional<std::string> clipUrl_;
    /// The poll that Update() asked for at the clock's next step; cancelled when the object is destroyed.
    Core::Timer poll_;
};

}  // namespace Render::Components::GameObjects
