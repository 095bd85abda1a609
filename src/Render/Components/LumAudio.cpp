/*
 * Plays sounds that can outlast the scene that made them, so the app-wide list
 * EngineAudios::audios keeps them alive. Create puts an object on that list, Render loads its
 * clip, and OnClip starts it when the settings ask for that. While it sounds, Update queues a Poll
 * that moves the fades on and notices the end of the clip, where DefaultOnComplete repeats or
 * finishes. Stopping may leave a fade-out running, after which StopNow halts the player; once the
 * scene has changed it also takes the object off the list.
 */
#include "Render/Components/LumAudio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Core/Clock.h"
#include "Render/Assets/Request.h"
#include "Render/Components/LumElementConfig.h"
#include "Render/Components/TimedPlay.h"
#include "Render/Models/AppStatics.h"
#include "Render/Models/Db.h"
#include "Render/Utils/LogLog.h"
#include "Render/Utils/Number.h"

namespace Render::Components::GameObjects {

namespace {

// A fade starts just above 0, since 0 means that no fade runs.
constexpr double kFadeStart = 1e-6;

bool PresentFlag(const Structs::Text& flag) { return flag.HasValue() && Structs::ReadFlag(flag); }

/// A database or argument value as the text it reads as, then its first decimal number.
float LenientLevel(const std::optional<Core::Json>& value) {
    if (!value) return 0;
    if (value->is_number()) return value->get<float>();
    if (value->is_string()) return Utils::Float::FromString(value->get<std::string>());
    return Utils::Float::FromString(value->dump());
}

bool Contains(const Structs::List<Structs::Text>& list, const std::string& wanted) {
    const auto& items = Structs::Items(list);
    return std::any_of(items.begin(), items.end(), [&](const Structs::Text& item) { return item.Str() == wanted; });
}

// Objects taken out of the app-wide list live until the next frame's step, since
// the call that removed one may still be running inside it.
std::vector<std::shared_ptr<EngineAudios::AudioObject>>& Retired() {
    static std::vector<std::shared_ptr<EngineAudios::AudioObject>> retired;
    return retired;
}

}  // namespace

LumAudioConfig LumAudioConfig::From(const Element& element) {
    LumAudioConfig config;
    if (element.fadeIn.Present()) {
        const auto& fade = element.fadeIn.Get();
        if (fade.isActive.HasValue()) config.fadeInIsActive = Structs::ReadFlag(fade.isActive);
        // Milliseconds become seconds, so 1500 gives 1.5; a missing field keeps the default of
        // LumAudioConfig.
        if (fade.duration.HasValue()) config.fadeInDuration = StrictReading::Double(fade.duration) / 1000;
    }
    if (element.fadeOut.Present()) {
        const auto& fade = element.fadeOut.Get();
        if (fade.isActive.HasValue()) config.fadeOutIsActive = Structs::ReadFlag(fade.isActive);
        if (fade.duration.HasValue()) config.fadeOutDuration = StrictReading::Double(fade.duration) / 1000;
    }
    config.url = element.url.Str();
    config.newVolume = element.newVolume;
    if (!Structs::IsBlank(element.delay)) config.delay = Utils::Number::FromString(element.delay) / 1000.0;
    if (!Structs::IsBlank(element.repeatDelay)) {
        config.repeatDelay = Utils::Number::FromString(element.repeatDelay) / 1000.0;
    }
    if (!Structs::IsBlank(element.repeat)) config.repeat = Utils::Number::FromString(element.repeat);
    config.autoplay = PresentFlag(element.autoplay);
    config.isPlaying = element.isPlaying;
    config.stopTypeList = element.stopTypeList;
    config.stopList = element.stopList;
    return config;
}

// The scene's id is stored because Create clears _scene, while GetFormattedId and StopNow still
// need it.
LumAudio::LumAudio(IStageScene& scene, const Element& element)
    : LumGameObject(scene, element, Structs::IsBlank(element.type) ? "audio" : element.type.Str()),
      sceneId_(scene.GetId()) {}

LumAudio::~LumAudio() = default;

std::shared_ptr<LumAudio> LumAudio::Create(IStageScene& scene, const Element& element) {
    // An object already listed under this id goes first, so that id lookups in the list find the
    // new one.
    RemoveFromApp(element._cid.Str());
    std::shared_ptr<LumAudio> audio(new LumAudio(scene, element));
    EngineAudios::audios.push_back(audio);
    audio->Construct();
    // The scene may end long before the sound does.
    audio->_scene = nullptr;
    return audio;
}

void LumAudio::RemoveFromApp(const std::string& cid) {
    auto& audios = EngineAudios::audios;
    const auto found = std::find_if(audios.begin(), audios.end(),
                                    [&](const auto& audio) { return audio && audio->GetId().Str() == cid; });
    if (found == audios.end()) return;
    auto removed = *found;
    // Off the list before Destroy runs, so code called from there no longer finds it; removed
    // keeps it alive meanwhile.
    audios.erase(found);
    Retired().push_back(removed);
    removed->Destroy();
}

void LumAudio::UpdateAll() {
    // Lets go of objects retired since the last step, before this step calls into the list.
    Retired().clear();
    const auto audios = EngineAudios::audios;
    for (const auto& audio : audios) {
        if (audio) audio->Update();
    }
}

// Retired objects are let go here at once, so this must not be called from inside a method of an
// audio object.
void LumAudio::ClearApp() {
    auto audios = std::move(EngineAudios::audios);
    EngineAudios::audios.clear();
    for (const auto& audio : audios) {
        if (audio) audio->Destroy();
    }
    Retired().clear();
}

std::string LumAudio::GetFormattedId() const { return lumType + ":" + GetId().Str() + ":" + sceneId_; }

void LumAudio::SetConfig() {
    LumGameObject::SetConfig();
    _audioConfig = LumAudioConfig::From(_config);
}

void LumAudio::PatchConfig(const Element& newConfig) {
    if (newConfig.volume.HasValue()) {
        // The level is the element's volume times that of its type's channel: 0.5 with a channel
        // at 0.8 gives 0.4, and 2 with 0.8 is cut to 1. A channel missing from the database counts
        // as 0.
        const float channel = LenientLevel(Models::Db::Get("sys.env." + lumType + ".1"));
        const float level = Utils::Float::FromString(newConfig.volume) * channel;
        _config.newVolume = std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 0.0f;
    }
    const std::string before = _audioConfig.url;
    Element::Merge(_config, newConfig);
    SetConfig();
    // The clip is that of the url: a new url (an element job's, followed by "play") must not play the old
    // clip, nor keep it when the new one cannot load.
    if (audioSource && _audioConfig.url != before) {
        audioSource->SetClip(nullptr);
        LoadClip();
    }
}

void LumAudio::Render(const Structs::JsonMap&, bool, bool) {
    if (!audioSource) audioSource = std::make_unique<Platform::Media::AudioPlayer>();
    // Patching with its own record works the volume out again from the current channel level. The
    // copy keeps the merge from reading the record it writes.
    const Element own = _config;
    PatchConfig(own);
    // A render with the clip of its url in place leaves it playing.
    if (clipUrl_ != _audioConfig.url) LoadClip();
}

void LumAudio::LoadClip() {
    const std::string url = _audioConfig.url;
    // Set before the request so that the callbacks can tell whether their url is still the wanted
    // one; a failure for an earlier url leaves the mark alone.
    clipUrl_ = url;
    Request::LoadAudioCallback(
        url,
        [this, url](std::shared_ptr<Assets::AudioClip> clip) {
            // A url without a clip is tried again at the next render.
            if (!clip && clipUrl_ == url) clipUrl_.reset();
            OnClip(std::move(clip));
        },
        [this, url](std::exception_ptr error) {
            LogLog::Error(LogLog::ToText(error) + ", URL:" + url);
            if (clipUrl_ == url) clipUrl_.reset();
        },
        _loads);
}

void LumAudio::OnClip(std::shared_ptr<Assets::AudioClip> clip) {
    if (!audioSource) return;
    audioSource->SetClip(std::move(clip));
    if ((_audioConfig.autoplay || _audioConfig.isPlaying) && !_isPlaying) Play();
}

void LumAudio::Invoke(std::string_view funcName, const std::vector<Core::Json>& args) {
    if (InvokePlayControl(*this, funcName)) return;
    if (funcName == "SetVolume") SetVolume(args.empty() ? 0.0f : LenientLevel(args.front()));
}

void LumAudio::Play() {
    _playCount = 0;
    _isPlaying = _isPause = _isStop = _isCompleted = false;
    // A new play ends a fade that a stop began, which would otherwise stop it again.
    _fadeInElapsedTime = _fadeOutElapsedTime = 0;
    if (!HasClip()) return;
    _isPlaying = true;
    RunAction(OnStart);
    // A copy, since stopping another sound can take it off the list in the middle of the loop.
    const auto others = EngineAudios::audios;
    for (const auto& [list, byType] : {std::pair{&_audioConfig.stopTypeList, true}, {&_audioConfig.stopList, false}}) {
        if (!*list) continue;
        for (const auto& other : others) {
            if (!other || other.get() == this) continue;
            // The first round matches types, the second ids; the stop goes through Invoke, so the
            // other sound's own fade-out applies.
            if (Contains(*list, byType ? other->GetLumType() : other->GetId().Str())) other->Invoke("stop", {});
        }
    }
    if (!audioSource) return;  // a stop list reached this object's own id through another object
    StartPlayback(_audioConfig.delay);
    if (_audioConfig.fadeInIsActive && _audioConfig.fadeInDuration > 0) {
        // Must follow StartPlayback, which sets the full level.
        _fadeInElapsedTime = kFadeStart;
        audioSource->SetLevel(0);
    }
}

void LumAudio::StartPlayback(double delay) {
    audioSource->SetLevel(_audioConfig.newVolume);
    // Repeats are counted by DefaultOnComplete, which Poll reaches when the clip runs out, so the
    // player must not loop by itself.
    audioSource->SetLooping(false);
    audioSource->Play(delay);
}

void LumAudio::Pause() {
    if (!HasClip()) return;
    RunAction(OnPause);
    if (!_isPlaying) return;
    audioSource->Pause();
    _isPause = true;
}

void LumAudio::Resume() {
    if (!HasClip()) return;
    RunAction(OnResume);
    if (!_isPlaying) return;
    audioSource->UnPause();
    _isPause = false;
}

void LumAudio::Stop() {
    _isPlaying = _isPause = _isCompleted = false;
    _isStop = true;
    if (!HasClip()) return;
    RunAction(OnStop);
    // The action may have destroyed this object and its player.
    if (!audioSource) return;
    // With a fade-out the player sounds on although the flags already say stopped; Poll calls
    // StopNow when the fade ends.
    if (_audioConfig.fadeOutIsActive && _audioConfig.fadeOutDuration > 0) {
        _fadeOutElapsedTime = kFadeStart;
        return;
    }
    StopNow();
}

void LumAudio::StopNow() {
    audioSource->Stop();
    if (EnginePlayState::currentSceneUuid == sceneId_) return;
    // The scene that made it is over: nothing would play it again.
    auto& audios = EngineAudios::audios;
    // RemoveFromApp searches by id. If this object is already off the list, that would hit a newer
    // one with the same id, so identity is checked first.
    const auto self =
        std::find_if(audios.begin(), audios.end(), [this](const auto& audio) { return audio.get() == this; });
    if (self != audios.end()) RemoveFromApp(GetId().Str());
}

void LumAudio::SetVolume(float level) {
    if (!audioSource) return;
    audioSource->SetLevel(level);
    // Both records are written, or the next SetConfig would bring the old level back.
    _config.newVolume = level;
    _audioConfig.newVolume = level;
}

bool LumAudio::IsPlayerPlaying() const { return HasClip() && audioSource->IsPlaying(); }

void LumAudio::Update() {
    // Polls asked for in one frame run in the order of their asking, which is that of the list.
    if (!poll_.Pending()) poll_ = Core::Clock::Main().After(0, [this] { Poll(); });
}

bool LumAudio::WantsFrames() const {
    if (IsDestroyCalled()) return false;
    return _fadeOutElapsedTime > 0 || (_isPlaying && !_isPause && HasClip());
}

bool LumAudio::AnyWantsFrames() {
    return std::any_of(EngineAudios::audios.begin(), EngineAudios::audios.end(), [](const auto& object) {
        const auto* audio = dynamic_cast<const LumAudio*>(object.get());
        return audio && audio->WantsFrames();
    });
}

std::optional<float> LumAudio::FadeStep(double& elapsed, double duration, double dt, bool& ended) {
    ended = false;
    // An elapsed time of 0 means no fade, and a duration of 0 yields no step either. With 0.5 of 2
    // seconds gone and dt 0.5, elapsed becomes 1 and the factor 0.5.
    if (!(elapsed > 0 && elapsed < duration)) return std::nullopt;
    elapsed += dt;
    // A fade whose time lands exactly on its duration has ended too.
    if (elapsed >= duration) {
        elapsed = 0;
        ended = true;
        return 1.0f;
    }
    return float(elapsed / duration);
}

void LumAudio::Poll() {
    if (IsDestroyCalled()) return;
    const double dt = Core::Clock::Main().DeltaTime();
    bool ended = false;
    // Comes before the _isPlaying check, as Stop has cleared that flag. At a factor of 0.25 and a
    // volume of 0.8 the fade-out sets 0.6; a fade-in would set 0.2.
    if (auto factor = FadeStep(_fadeOutElapsedTime, _audioConfig.fadeOutDuration, dt, ended)) {
        if (ended) StopNow();
        // StopNow may have taken this object off the list and destroyed it; the retired list keeps
        // it valid until the next step.
        if (IsDestroyCalled()) return;
        if (audioSource) audioSource->SetLevel((1 - *factor) * _audioConfig.newVolume);
    }
    if (!_isPlaying || _isPause || !HasClip()) return;
    if (auto factor = FadeStep(_fadeInElapsedTime, _audioConfig.fadeInDuration, dt, ended)) {
        audioSource->SetLevel(*factor * _audioConfig.newVolume);
    }
    if (_lifecycle == Lifecycle::Destroyed || _lifecycle == Lifecycle::BeforeDestroy || audioSource->IsPlaying()) {
        return;
    }
    DefaultOnComplete();
}

void LumAudio::DefaultOnComplete() {
    ++_playCount;
    RunAction(OnEachComplete);
    if (PlaysAgain(_audioConfig.repeat, _playCount)) {
        if (HasClip()) StartPlayback(_audioConfig.repeatDelay);
        return;
    }
    // The state is settled before OnComplete runs, so an action that plays the sound again is not
    // undone here.
    _playCount = 0;
    _isPlaying = false;
    _isStop = false;
    _isCompleted = true;
    RunAction(OnComplete);
}

void LumAudio::OnDestroyed() {
    LumGameObject::OnDestroyed();
    // The queued poll captures this and must not run afterwards.
    poll_.Cancel();
    audioSource.reset();
}

}  // namespace Render::Components::GameObjects
