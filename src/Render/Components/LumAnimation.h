#pragma once
// The sprite-sheet animation ("animation"): the frames of one sheet picture
// shown in turn at a fixed interval, with a start delay and repeats, all taken
// from the element's `animation` settings. Its size, when the element gives
// none, is that of the first frame.
//
// Ownership: the scene owns the animation (and may hand it to the next scene by
// its handoff key, where it runs on without loading its sheet again); it builds
// its own engine object and destroys it when it is destroyed.
//
// Failures: a sheet that cannot be loaded, or has no frames, leaves the object
// showing nothing; the commands then do nothing but Stop's flags. Main thread only.
#include <QPointer>

#include <string>
#include <vector>

#include "Core/Clock.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Sprite.h"
#include "Render/Components/LumGameObject.h"
#include "Render/Components/TimedPlay.h"

namespace Render::Components::GameObjects {

class LumAnimation final : public LumGameObject {
public:
    LumAnimation(IStageScene& scene, const Element& element);
    ~LumAnimation() override;

    void Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations) override;
    /// Called once a frame by the owner: the frames move on right after the frame's update.
    void Update() override;
    void OnDestroyed() override;
    /// "play", "pause", "resume", "stop".
    void Invoke(std::string_view funcName, const std::vector<Core::Json>& args) override;
    /// The base merge, then the `animation` settings of the merged record.
    void PatchConfig(const Element& partial) override;

    /// Starts from idle: after `delay`, the frames play `repeat` + 1 times (for ever when negative).
    void Play();
    /// Keeps the frame on show.
    void Pause();
    /// Goes on from the paused frame.
    void Resume();
    /// Ends the play; the frame on show stays.
    void Stop();

    int FrameIndex() const { return _frameIndex; }
    /// Plays ended since the last Play().
    int PlayCount() const { return _playCount; }
    int FrameCount() const { return _frameCount; }
    bool AnimPlaying() const { return animPlaying; }
    /// Seconds per frame.
    double FrameRate() const { return frameRate; }
    const std::string& TextureSource() const { return _textureSource; }
    Platform::Ui::Image* GetImage() const { return image; }

private:
    bool Playable() const;
    void SetAnimationConfig(const Structs::Game::ElementAnimation& animation);
    void SizeAndPlace();
    void ShowFrame(int index);
    void StartFrames();
    void Poll();
    void DefaultOnComplete();

    std::string _textureSource;
    std::vector<Platform::Ui::Sprite> sprites;
    int _frameIndex = 0;
    int _frameCount = 0;
    double _deltaTime = 0;
    WaitingTimeline _seq;
    bool animPlaying = false;
    QPointer<Platform::Ui::Image> image;
    double delay = 0;        ///< seconds
    double repeatDelay = 0;  ///< seconds
    int repeat = -1;
    double interval = 100;  ///< milliseconds
    bool autoplay = true;
    double frameRate = 10;  ///< seconds per frame, despite the name
    Core::Timer poll_;
};

}  // namespace Render::Components::GameObjects
