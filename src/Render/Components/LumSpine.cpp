/*
 * Plays one animation of a loaded skeleton as a timed stage element. Render builds the container
 * once and obtains the data; OnData then sets up the player, skins, placement and scale, and
 * during mounting it connects the completion signal and may start play. Play waits out the delay
 * on _seq before StartNow sets the animation, and each completion leads to DefaultOnComplete,
 * which queues another pass or finishes. The play flags are shared by all these steps, so a
 * delayed start can tell whether it was paused or stopped meanwhile.
 */
#include "Render/Components/LumSpine.h"

#include <vector>

#include "Render/Assets/Request.h"

namespace Render::Components::GameObjects {

using Platform::Scene::Object;
using Platform::Scene::Vec2;

LumSpine::LumSpine(IStageScene& scene, const Element& element) : LumGameObject(scene, element, "spine") { Construct(); }

LumSpine::~LumSpine() { Destroy(); }

bool LumSpine::IsPlayable() const {
    // skelG is a QPointer and turns null when the drawing item is deleted, so commands arriving
    // after that leave the player alone.
    return player_ && skelG && _scene && _scene->CurrentLifecycle() != Lifecycle::Destroyed;
}

void LumSpine::Render(const Structs::JsonMap&, bool, bool) {
    // Built at the first render only; later ones reuse the container and its child.
    if (!_container) {
        _container = Object::Create(GetFormattedId());
        _container.SetAnchors({0.5, 0.5}, {0.5, 0.5});
        _rectTransform = _container;
        spineGameObj = Object::Create("spine", _container);
        spineGameObj.SetPivot({0, 0});
        spineGameObj.SetSizeDelta({0, 0});
    }
    const auto& anims = elementConfig.anims;
    // An empty key means no animation: track 0 is then cleared instead of set.
    _animationKey = anims.empty() ? std::string() : anims.front().key.Str();

    const std::string& url = elementConfig.url;
    if (data_ && url == loadedUrl_) {
        // The same skeleton again (a re-render or a hand-over): its pose and play go on.
        OnData(data_);
    } else {
        loadedUrl_ = url;
        Request::LoadSpineCallback(
            url, [this](std::shared_ptr<Assets::SkeletonData> data) { OnData(std::move(data)); }, _loads);
    }

    _container.SetBlocksRaycasts(hasClickEvent);
    SetAngle(elementConfig.angle);
    _rectTransform.SetPivot(GetPivotFromAnchorConfig());
    ApplyFlips();
    _container.SetActive(elementConfig.visible);
}

void LumSpine::OnData(std::shared_ptr<Assets::SkeletonData> data) {
    // Hidden before the data is checked, so the early return leaves nothing visible. Alpha comes
    // back once a player exists.
    _container.SetAlpha(0);
    if (!data || !data->data) return;
    // Compared by pointer: the same data keeps its player, and with it the current pose and track
    // time.
    if (data != data_ || !player_) {
        // Another skeleton: the old one stops being drawn before it goes.
        if (skelG) skelG->Follow(nullptr);
        completed_.Disconnect();
        player_ = std::make_unique<Platform::Skeleton::Player>(data->data);
        data_ = std::move(data);
        // The new skeleton has no skin applied yet; with the old key kept, SetSkins would take an
        // unchanged list as already done.
        _skinKey.clear();
        if (!skelG) skelG = new Platform::Skeleton::Draw::SkeletonItem(spineGameObj.Item());
        skelG->SetPages(data_->pages);
        skelG->Follow(player_.get());
    }
    _container.SetAlpha(elementConfig.alpha);
    SetSkins();

    const auto box = Bounds();
    const auto& anchor = Structs::Items(_config.anchor);
    // An anchor with fewer than two numbers counts as 0, 0, the top-left corner.
    const float a0 = anchor.size() >= 2 ? anchor[0] : 0;
    const float a1 = anchor.size() >= 2 ? anchor[1] : 0;
    // The graphic's reference point is the anchor, counted from the container's top-left
    // corner, so the bounds fill the container whatever the anchor.
    spineGameObj.SetAnchors({a0, 1 - a1}, {a0, 1 - a1});
    // Moves the skeleton's origin so that its box starts at the container's lower-left corner. For
    // a box at x -50, y -10, sized 100x200, with anchor 0.5, 0.5, the offset is (0, -90): from the
    // centre at (50, 100) the origin lands on (50, 10), and the box begins at (0, 0).
    spineGameObj.SetAnchoredPosition({-box.x - a0 * box.width, a1 * box.height - (box.height + box.y)});

    _rectTransform.SetSizeDelta({box.width, box.height});
    _rectTransform.SetAnchoredPosition(CalcAnchoredPosition(elementConfig.x, elementConfig.y));
    // Without a size of its own the skeleton shows at the size of its file.
    const float width = elementConfig.width > 0 ? elementConfig.width : box.width;
    const float height = elementConfig.height > 0 ? elementConfig.height : box.height;
    // Each axis scales on its own: a width of 200 and no height on a 100x200 box gives 2 and 1.
    // Bounds returns sizes above 0, so the division is defined.
    _rectTransform.SetScale({width / box.width, height / box.height});

    // A render after mounting skips this block, so a running animation is neither reset to its
    // first pose nor started again.
    if (_lifecycle == Lifecycle::BeforeMount) {
        completed_ = player_->State().Completed.Connect([this](const Platform::Skeleton::TrackEntry& entry) {
            if (entry.track == 0) DefaultOnComplete();
        });
        if (!_isPlaying) {
            // The first pose shows, frozen, until play starts it.
            auto& state = player_->State();
            state.timeScale = 0;
            if (_animationKey.empty()) {
                state.ClearTrack(0);
            } else {
                state.SetAnimation(0, _animationKey, false);
            }
            player_->Refresh();
        }
        if (elementConfig.autoplay && !_isPlaying) Play();
    }
    PostRender();
}

Platform::Skeleton::Skeleton::Box LumSpine::Bounds() const {
    const auto& data = *data_->data;
    Platform::Skeleton::Skeleton::Box box{data.x, data.y, data.width, data.height};
    // If either stated dimension is missing, the whole box is measured, so position and size come
    // from the same source.
    if (box.width <= 0 || box.height <= 0) {
        std::vector<float> scratch;
        box = player_->GetSkeleton().Bounds(scratch);
    }
    // A skeleton with nothing to show still needs a size to scale by.
    if (box.width <= 0) box.width = 1;
    if (box.height <= 0) box.height = 1;
    return box;
}

void LumSpine::SetSkins() {
    if (!player_) return;
    std::string key;
    for (const auto& name : elementConfig.skins) key += name;
    // An unchanged list leaves the slots alone; the reset below would disturb a running animation.
    if (key == _skinKey) return;
    _skinKey = key;
    auto& skeleton = player_->GetSkeleton();
    skeleton.SetSkin(Platform::Skeleton::CombineSkins(player_->Data(), elementConfig.skins));
    // Slots hold on to attachments of the previous skin until they are reset.
    skeleton.SetSlotsToSetupPose();
    player_->Refresh();
}

void LumSpine::Play() {
    _playCount = 0;
    // The flags are reset before the check, so Play without a player still clears an earlier stop
    // or completion.
    _isPlaying = _isPause = _isStop = _isCompleted = false;
    if (!IsPlayable()) return;
    _isPlaying = true;
    RunAction(OnStart);
    _seq.RunAfter(elementConfig.delay, [this] { StartNow(); });
}

void LumSpine::StartNow() {
    // Stop does not cancel a waiting start or repeat; it sets _isStop, and the pending call ends
    // here.
    if (!IsPlayable() || !_isPlaying || _isStop) return;
    auto& state = player_->State();
    // A pause during the start delay holds: the animation starts, frozen at its beginning.
    state.timeScale = _isPause ? 0 : 1;
    // A pause during the delay may have saved the time of an older track; without this, Resume
    // would jump there instead of to the beginning.
    savedTrackTime01 = 0;
    if (_animationKey.empty()) {
        state.ClearTrack(0);
    } else {
        state.SetAnimation(0, _animationKey, false);
    }
    player_->Refresh();
}

void LumSpine::Pause() {
    if (!IsPlayable()) return;
    RunAction(OnPause);
    // The pause actions have run by now even if nothing plays; only the freeze needs a running
    // play.
    if (!_isPlaying) return;
    auto* track = player_->State().Current(0);
    savedTrackTime01 = track ? track->trackTime : 0;
    player_->State().timeScale = 0;
    _isPause = true;
}

void LumSpine::Resume() {
    if (!IsPlayable()) return;
    RunAction(OnResume);
    // Only a paused figure goes on: one that plays, or waits for its delay, stays as it is.
    if (!_isPlaying || !_isPause) return;
    player_->State().timeScale = 1;
    if (auto* track = player_->State().Current(0)) track->trackTime = savedTrackTime01;
    _isPause = false;
}

void LumSpine::Stop() {
    _isPlaying = _isPause = _isCompleted = false;
    _isStop = true;
    if (!IsPlayable()) return;
    RunAction(OnStop);
    player_->State().timeScale = 0;
}

void LumSpine::DefaultOnComplete() {
    // Raised before the repeat test, so the count includes the pass that just ended. Play sets it
    // back to 0.
    ++_playCount;
    RunAction(OnEachComplete);
    if (RepeatsAgain(elementConfig.repeat, _playCount)) {
        // Repeats through StartNow rather than Play, which would reset the count and run the start
        // actions again.
        if (IsPlayable()) _seq.Start(elementConfig.repeatDelay, [this] { StartNow(); });
    } else {
        _isCompleted = true;
        RunAction(OnComplete);
    }
}

void LumSpine::Invoke(std::string_view funcName, const std::vector<Core::Json>&) { InvokePlayControl(*this, funcName); }

void LumSpine::PatchConfig(const Element& newConfig) {
    LumGameObject::PatchConfig(newConfig);
    // SetSkins reads elementConfig, not the patch, so the base class has to merge first.
    if (newConfig.skins) SetSkins();
}

void LumSpine::OnDestroyed() {
    LumGameObject::OnDestroyed();
    // Ends a waiting start before the scene objects go. The item stops following the player before
    // the container is destroyed along with it.
    _seq.Kill();
    completed_.Disconnect();
    if (skelG) skelG->Follow(nullptr);
    if (_container) _container.Destroy();
}

}  // namespace Render::Components::GameObjects
