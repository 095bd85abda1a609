/*
 * Plays a clip inside the element's rectangle, with a start delay, repeats and actions at each
 * stage. The first Render builds the picture and the player, and the clip arrives later or at once
 * through a load callback, so commands pass through Playable before they touch the player. Play
 * schedules StartNow; the player's Ended signal leads to DefaultOnComplete, which schedules
 * StartNow again or finishes. The flags _isPlaying, _isPause and _isStop are shared by these steps
 * and decide whether a command or a due timer still has an effect.
 */
#include "Render/Components/LumVideo.h"

#include <algorithm>

#include "Core/Log.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Render/Assets/Request.h"
#include "Render/Models/Db.h"
#include "Render/Utils/Number.h"

namespace Render::Components::GameObjects {

LumVideo::LumVideo(IStageScene& scene, const Element& element) : LumGameObject(scene, element, "video") {
    ++instanceCount;
    Core::Log::Info("Creating LumVideo instance. Current count: " + std::to_string(instanceCount) +
                    ", ID: " + element._cid.Str());
    Construct();
    // BuildOverlay needs the container, which Render creates, and builds nothing without it, so
    // this comes after Construct.
    if (Mode == "video") BuildOverlay();
}

LumVideo::~LumVideo() { Destroy(); }

bool LumVideo::Playable() const {
    return video && video->Clip() && !IsDestroyCalled() && _scene && _scene->CurrentLifecycle() != "destroyed";
}

void LumVideo::Render(const Structs::JsonMap&, bool, bool) {
    // Built once; later renders reuse the player and its connections and only load, resize and
    // place again.
    if (!_container) {
        _container = Platform::Scene::Object::Create(GetFormattedId());
        _container.SetAnchors({0.5, 0.5}, {0.5, 0.5});
        _rectTransform = _container;
        rawImage = new Platform::Ui::RawImage(_container.Item());
        // Nothing shows until the first picture: a video that cannot play leaves no box behind.
        rawImage->SetColor(Qt::transparent);
        video = std::make_unique<Platform::Media::VideoPlayer>();
        ended_ = video->Ended().Connect([this] { DefaultOnComplete(); });
        picture_ = video->PictureChanged().Connect([this] {
            if (!rawImage) return;
            rawImage->SetImage(video->Picture());
            rawImage->SetColor(video->Picture().isNull() ? QColor(Qt::transparent) : QColor(Qt::white));
        });
    }
    // The load callback may outlive this object. It checks the token before it reads any member,
    // since even testing video would be invalid once the object is gone.
    std::weak_ptr<const bool> alive = AliveToken();
    Request::LoadVideoCallback(
        elementConfig.url,
        [this, alive](std::shared_ptr<Assets::VideoClip> clip) {
            if (!alive.lock() || !video) return;
            // The package hands out one clip per entry, so a hand-over with the same clip plays on.
            if (clip != video->Clip()) video->SetClip(std::move(clip));
            // Autoplay applies only before mounting and when nothing is playing, so rendering a
            // running video again does not start it over.
            if (_lifecycle == Lifecycle::BeforeMount && elementConfig.autoplay && !_isPlaying) Play();
            PostRender();
        },
        _loads);
    _rectTransform.SetSizeDelta({elementConfig.width, elementConfig.height});
    _rectTransform.SetAnchoredPosition(CalcAnchoredPosition(elementConfig.x, elementConfig.y));
    ApplyPlacement();
}

float LumVideo::GetCalcVolume() const {
    std::string text;
    if (auto value = Models::Db::Get("sys.env.video.1")) text = Core::JsonText(*value);
    // A level of 0.5 with an element volume of 0.8 gives 0.4; a level of 1 with a volume of 1.5 is
    // cut to 1.
    return std::clamp(Utils::Float::FromString(text) * elementConfig.volume, 0.0f, 1.0f);
}

// The flags are cleared before the check, so Play without a clip leaves the video idle. _isPlaying
// is set before OnStart runs, because StartNow refuses to start without it.
void LumVideo::Play() {
    _playCount = 0;
    _isPlaying = _isPause = _isStop = _isCompleted = false;
    if (!Playable()) return;
    _isPlaying = true;
    RunAction(OnStart);
    _seq.RunAfter(elementConfig.delay, [this] { StartNow(); });
}

void LumVideo::StartNow() {
    // Stop does not cancel the waiting timer. A start that comes due after a Stop ends here, as
    // does one whose scene has been destroyed.
    if (!Playable() || !_isPlaying || _isStop) return;
    // The level is read at each start, so a changed setting is heard from the next start or
    // repeat.
    video->SetAudioLevel(GetCalcVolume());
    video->Play();
    if (Mode == "video") ShowPaused(false);
}

// OnPause runs even when nothing is playing; only the player and the flag depend on _isPlaying.
// Resume treats OnResume the same way.
void LumVideo::Pause() {
    if (!Playable()) return;
    RunAction(OnPause);
    if (!_isPlaying) return;
    video->Pause();
    _isPause = true;
}

void LumVideo::Resume() {
    if (!Playable()) return;
    RunAction(OnResume);
    // Only a paused video goes on: one still waiting for its delay keeps waiting.
    if (!_isPlaying || !_isPause) return;
    video->Play();
    _isPause = false;
}

void LumVideo::Stop() {
    _isPlaying = _isPause = _isCompleted = false;
    _isStop = true;
    if (!Playable()) return;
    RunAction(OnStop);
    video->Stop();
}

void LumVideo::DefaultOnComplete() {
    // Counted before the repeat test: with repeat 2, the ends counted 1 and 2 start another play
    // and the third completes.
    ++_playCount;
    RunAction(OnEachComplete);
    if (RepeatsAgain(elementConfig.repeat, _playCount)) {
        if (Playable()) _seq.Start(elementConfig.repeatDelay, [this] { StartNow(); });
        return;
    }
    _isCompleted = true;
    RunAction(OnComplete);
    if (Mode == "video") ShowPaused(true);
}

void LumVideo::Invoke(std::string_view funcName, const std::vector<Core::Json>&) { InvokePlayControl(*this, funcName); }

void LumVideo::OnBindingDefaultEventHandler(EventHandlers::PointerHandler* pointerHandler,
                                            EventHandlers::DragDropHandler* dragDropHandler) {
    LumGameObject::OnBindingDefaultEventHandler(pointerHandler, dragDropHandler);
    if (Mode != "video" || !pointerHandler) return;
    std::weak_ptr<const bool> alive = AliveToken();
    // The overlay's buttons take their own clicks, so only clicks on the picture reach here.
    toggle_ = EventHandlers::MakePointerAction([this, alive](PointerEventData&) {
        if (alive.lock()) HandleVideoClick();
    });
    pointerHandler->OnPointerClickHandler.Add(toggle_);
}

void LumVideo::Update() {
    if (!video || !video->Clip() || !controls_.progressBar || !controls_.progressBarBackground || !controls_.time)
        return;
    // A video paused from the overlay is still updated, so rewinding or skipping while paused
    // moves the bar and the time.
    if (!video->IsPlaying() && !isVideoPaused) return;
    try {
        const double length = video->Length();
        const double time = video->Time();
        const double full = controls_.progressBarBackground.SizeDelta().x;
        // At 30 of 120 seconds, a background 735 wide gives a bar of 183.75. A length of 0 gives
        // an empty bar instead of a division by zero.
        const double width = length > 0 ? time / length * full : 0;
        controls_.progressBar.SetSizeDelta({float(width), controls_.progressBar.SizeDelta().y});
        controls_.time->SetText(QString::fromStdString(FormatTime(time) + " / " + FormatTime(length)));
    } catch (const std::exception& error) {
        Core::Log::Error(std::string("Error updating video progress bar and time text: ") + error.what());
    }
}

void LumVideo::OnDestroyed() {
    --instanceCount;
    Core::Log::Info("Destroying LumVideo instance. Current count: " + std::to_string(instanceCount));
    LumGameObject::OnDestroyed();
    // Timers and signal connections go before the player and the container, so none of them can
    // call back into parts already destroyed.
    _seq.Kill();
    ended_ = {};
    picture_ = {};
    video.reset();
    if (_container) _container.Destroy();
    controls_ = {};
}

}  // namespace Render::Components::GameObjects
