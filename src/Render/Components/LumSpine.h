#pragma once
// The skeletal animation stage kind ("spine"): a skeleton from the game package,
// posed by the skeleton runtime and drawn in the stage canvas, with its skins
// combined from the element's list and one animation (the first of `anims`)
// played on track 0. It has the play state and the commands of the other timed
// kinds: play, pause, resume and stop, a start delay, and repeats counted as
// extra plays with a delay between them. It starts by itself while it is being
// mounted when `autoplay` is set, and carries on playing when it is handed over
// to the next scene.
//
// The object builds its own container (the skeleton's bounds, scaled to the
// element's width and height) with a child "spine" holding the drawing item.
// It owns the skeleton player; the item, a graphic of the child, is dropped with
// the container. Skeleton data that is missing or broken leaves the object
// invisible and unmounted, and the commands then change only the play flags; the
// loader has said why in the log. Main thread only.
#include <QPointer>

#include <memory>
#include <string>

#include "Core/Signal.h"
#include "Platform/Skeleton/Draw/SkeletonItem.h"
#include "Platform/Skeleton/Player.h"
#include "Render/Assets/Media.h"
#include "Render/Components/LumGameObject.h"
#include "Render/Components/TimedPlay.h"

namespace Render::Components::GameObjects {

class LumSpine final : public LumGameObject {
public:
    LumSpine(IStageScene& scene, const Element& element);
    ~LumSpine() override;

    void Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations) override;
    void OnDestroyed() override;
    /// "play", "pause", "resume", "stop"; other names do nothing.
    void Invoke(std::string_view funcName, const std::vector<Core::Json>& args) override;
    /// Merges the present fields, then applies a new skin list at once.
    void PatchConfig(const Element& newConfig) override;

    /// Starts over: the play state reset, then, after `delay`, the animation from its start.
    void Play();
    /// Freezes the pose and remembers the track's time.
    void Pause();
    /// Goes on from the time the pause remembered.
    void Resume();
    /// Freezes the pose; the object counts as finished.
    void Stop();

    /// Skeleton data is set up and the scene is alive.
    bool IsPlayable() const;
    /// The player, none until skeleton data has arrived.
    Platform::Skeleton::Player* GetPlayer() const { return player_.get(); }
    /// The child that holds the drawing item.
    Platform::Scene::Object GetSpineObject() const { return spineGameObj; }
    Platform::Skeleton::Draw::SkeletonItem* GetGraphic() const { return skelG; }
    /// The names of the skins last applied, joined.
    const std::string& GetSkinKey() const { return _skinKey; }

private:
    void OnData(std::shared_ptr<Assets::SkeletonData> data);
    void SetSkins();
    void StartNow();
    void DefaultOnComplete();
    /// The skeleton's bounds: those the file states, else the setup pose's.
    Platform::Skeleton::Skeleton::Box Bounds() const;

    Platform::Scene::Object spineGameObj;
    QPointer<Platform::Skeleton::Draw::SkeletonItem> skelG;
    std::string _animationKey;
    std::string _skinKey;
    WaitingTimeline _seq;
    float savedTrackTime01 = 0;

    std::string loadedUrl_;
    std::shared_ptr<Assets::SkeletonData> data_;
    std::unique_ptr<Platform::Skeleton::Player> player_;
    Core::Connection completed_;
};

}  // namespace Render::Components::GameObjects
