/*
 * Loads a sheet of frames and steps through them by elapsed time. Render loads the sheet and may
 * start Play, which waits out the delay on _seq before StartFrames sets animPlaying. From then on
 * Update queues a Poll that counts time and shows the next frame, until DefaultOnComplete either
 * waits on _seq for another round or ends the play. _isPlaying covers the play including its
 * waits, while animPlaying is set just while frames advance.
 */
#include "Render/Components/LumAnimation.h"

#include "Platform/Ui/Image.h"
#include "Render/Assets/Request.h"
#include "Render/Components/LumElementConfig.h"
#include "Render/Utils/LogLog.h"

namespace Render::Components::GameObjects {

LumAnimation::LumAnimation(IStageScene& scene, const Element& element) : LumGameObject(scene, element, "animation") {
    Construct();
}

// Called here because, once this destructor has finished, a virtual call can no longer reach the
// OnDestroyed of this class.
LumAnimation::~LumAnimation() { Destroy(); }

// Needs a sprite on show, so Play does nothing until a sheet with frames has arrived.
bool LumAnimation::Playable() const {
    return image && !image->ActiveSprite().IsNull() && !IsDestroyCalled() && _scene &&
           _scene->CurrentLifecycle() != "destroyed";
}

void LumAnimation::SetAnimationConfig(const Structs::Game::ElementAnimation& animation) {
    if (animation.delay.HasValue()) delay = StrictReading::Decimal(animation.delay) / 1000;
    if (animation.repeatDelay.HasValue()) repeatDelay = StrictReading::Decimal(animation.repeatDelay) / 1000;
    if (animation.repeat.HasValue()) repeat = StrictReading::Whole(animation.repeat);
    if (animation.autoplay.HasValue()) autoplay = StrictReading::Word(animation.autoplay);
    if (animation.interval.HasValue()) interval = StrictReading::Decimal(animation.interval);
    // Zero or less would move a frame on at each poll; it falls back to 100 ms, which makes
    // frameRate 0.1 s.
    if (interval <= 0) interval = 100;
    frameRate = interval / 1000;
}

void LumAnimation::Render(const Structs::JsonMap&, bool, bool) {
    if (!_container) {
        _container = Platform::Scene::Object::Create(GetFormattedId());
        _container.SetAnchors({0.5, 0.5}, {0.5, 0.5});
        _rectTransform = _container;
        image = new Platform::Ui::Image(_container.Item());
        // Without a frame the image would be a flat white box.
        image->SetColor(Qt::transparent);
    }
    const std::string& texture = _config.texture.Str();
    if (Structs::IsBlank(_textureSource) || _textureSource != texture) {
        _textureSource = texture;
        std::weak_ptr<const bool> alive = AliveToken();
        Request::LoadAnimationSpritesheetCallback(
            texture, _config.config.Get(),
            [this, alive](std::vector<Platform::Ui::Sprite> frames) {
                // The token comes first: once the object is gone, even reading image through this
                // would be invalid.
                if (!alive.lock() || !image) return;
                sprites = std::move(frames);
                _frameCount = int(sprites.size());
                if (!sprites.empty()) {
                    image->SetOverrideSprite({});
                    image->SetSprite(sprites.front());
                    image->SetColor(Qt::white);
                }
                SizeAndPlace();
            },
            [](std::exception_ptr error) { LogLog::Error(error); }, _loads);
    } else {
        SizeAndPlace();
    }
    ApplyPlacement();
    SetAnimationConfig(_config.animation.Get());
    // _isPlaying keeps a second render before mounting from starting the play over.
    if (_lifecycle == Lifecycle::BeforeMount && autoplay && !_isPlaying) Play();
    PostRender();
}

void LumAnimation::SizeAndPlace() {
    const Platform::Ui::Sprite* shown = image ? &image->ActiveSprite() : nullptr;
    if (shown && !shown->IsNull()) {
        // Fills in just the missing side: a 64 by 32 frame with a configured height of 20 and no
        // width gives 64 by 20.
        if (elementConfig.width <= 0) elementConfig.width = float(shown->Size().width());
        if (elementConfig.height <= 0) elementConfig.height = float(shown->Size().height());
    }
    _rectTransform.SetSizeDelta({elementConfig.width, elementConfig.height});
    _rectTransform.SetAnchoredPosition(CalcAnchoredPosition(elementConfig.x, elementConfig.y));
}

void LumAnimation::ShowFrame(int index) {
    // An index past the end leaves the picture as it is; Poll relies on this when a round has
    // ended and another is to follow.
    if (index >= 0 && index < int(sprites.size())) SetImage(image, sprites[size_t(index)]);
}

void LumAnimation::Play() {
    animPlaying = false;
    _frameIndex = 0;
    _playCount = 0;
    _isPlaying = _isPause = _isStop = _isCompleted = false;
    if (!Playable()) return;
    _isPlaying = true;
    RunAction(OnStart);
    _seq.RunAfter(delay, [this] { StartFrames(); });
}

void LumAnimation::StartFrames() {
    // Checked again since a stop may have come during the wait. A pause does not end it: frame 0
    // is shown and Poll holds there.
    if (!Playable() || !_isPlaying || _isStop) return;
    _frameIndex = 0;
    _deltaTime = 0;
    ShowFrame(0);
    animPlaying = true;
}

void LumAnimation::Update() {
    poll_ = Core::Clock::Main().After(0, [this] { Poll(); });
}

void LumAnimation::Poll() {
    if (!Playable() || !animPlaying || _isPause) return;
    _deltaTime += Core::Clock::Main().DeltaTime();
    if (_deltaTime < frameRate) return;
    // At most one frame a poll; the rest of the time carries over to the next.
    _deltaTime -= frameRate;
    // With frameRate 0.1 and 0.25 s gathered, this poll shows one frame and leaves 0.15, enough
    // for another at the next poll.
    ++_frameIndex;
    if (_frameIndex >= _frameCount) DefaultOnComplete();
    ShowFrame(_frameIndex);
}

void LumAnimation::DefaultOnComplete() {
    animPlaying = false;
    ++_playCount;
    RunAction(OnEachComplete);
    if (RepeatsAgain(repeat, _playCount)) {
        // The last frame stays on show until the next play starts at the first.
        if (Playable()) _seq.Start(repeatDelay, [this] { StartFrames(); });
        return;
    }
    _isCompleted = true;
    // Poll shows this index right after the return, so it must be a valid one: 2 for three frames,
    // not 3.
    _frameIndex = _frameCount - 1;
    RunAction(OnComplete);
}

void LumAnimation::Pause() {
    if (!Playable()) return;
    RunAction(OnPause);
    if (!_isPlaying) return;
    animPlaying = false;
    _isPause = true;
}

void LumAnimation::Resume() {
    if (!Playable()) return;
    RunAction(OnResume);
    // Only a paused animation goes on: one that waits for its delay or has ended stays so.
    if (!_isPlaying || !_isPause) return;
    animPlaying = true;
    _isPause = false;
}

void LumAnimation::Stop() {
    animPlaying = false;
    _frameIndex = 0;
    _isPlaying = _isPause = _isCompleted = false;
    _isStop = true;
    if (Playable()) RunAction(OnStop);
}

void LumAnimation::Invoke(std::string_view funcName, const std::vector<Core::Json>&) {
    InvokePlayControl(*this, funcName);
}

void LumAnimation::PatchConfig(const Element& partial) {
    LumGameObject::PatchConfig(partial);
    SetAnimationConfig(_config.animation.Get());
}

void LumAnimation::OnDestroyed() {
    LumGameObject::OnDestroyed();
    // Both timers hold callbacks that capture this, so they must not outlive the object.
    poll_.Cancel();
    _seq.Kill();
    if (_container) _container.Destroy();
}

}  // namespace Render::Components::GameObjects
