// How a running scene reacts after it was built: watch jobs run again when a
// database path they read changes; scene-level effects fade, zoom, shake and
// flash the whole stage; a re-render re-applies every stage object's settings.
#include <QColor>

#include <regex>
#include <set>
#include <utility>

#include "Core/Limits.h"
#include "Core/ScopeExit.h"
#include "Platform/Tween/Service.h"
#include "Platform/Ui/Image.h"
#include "Render/Models/Db.h"
#include "Render/Scenes/LumScene.h"
#include "Render/Utils/Color.h"
#include "Render/Utils/LogLog.h"
#include "Render/Utils/Number.h"

namespace Render::Scenes {

namespace {

// Collects names directly enclosed by "${" and "}": "${sys.env.x} and {y}" gives only "sys.env.x".
// A placeholder with other characters inside, such as "${a-b}", gives nothing, since the match "b"
// does not follow "${". Repeated names are kept; SetWatch sorts them out.
void Paths(const Text& text, std::vector<std::string>& out) {
    if (Structs::IsBlank(text)) return;
    static const std::regex pattern(R"([a-zA-Z][\w./[\]]*(?=\}))");
    const std::string& value = text.Str();
    for (auto it = std::sregex_iterator(value.begin(), value.end(), pattern); it != std::sregex_iterator(); ++it) {
        // The placeholder's name follows "${"; a bare "{name}" is no placeholder.
        const auto at = size_t(it->position());
        if (at >= 2 && value.compare(at - 2, 2, "${") == 0) out.push_back(it->str());
    }
}

// Numbers, flags and objects carry no placeholder, so only a string is searched.
void TextOfJson(const Structs::JsonValue& value, std::vector<std::string>& out) {
    if (value && value->is_string()) Paths(Text(value->get<std::string>()), out);
}

// Each job type keeps its placeholders in other fields: plugin parameters, both sides of each
// condition, or an element's url, text, style and tween values. Any other type yields no path, so
// SetWatch never enters such a job.
std::vector<std::string> WatchedPaths(const Job& job) {
    std::vector<std::string> paths;
    if (job.type == "plugin") {
        for (const auto& [name, value] : Structs::Entries(job.paramsObj)) {
            if (value.is_string()) Paths(Text(value.get<std::string>()), paths);
        }
    } else if (job.type == "if") {
        for (const auto& branch : Structs::Items(job.ifs)) {
            for (const auto& condition : Structs::Items(branch.conds)) {
                TextOfJson(condition.a.from, paths);
                TextOfJson(condition.b.from, paths);
            }
        }
    } else if (job.type == "element") {
        const auto& payload = job.payload.Get();
        Paths(payload.url, paths);
        Paths(payload.text, paths);
        // The visitor is called with style members of differing types; the compile-time test lets
        // only text members through, as Paths takes nothing else.
        Structs::Game::ElementStyle::Fields(
            [&]<class F>(std::string_view, F Structs::Game::ElementStyle::*member, unsigned = 0) {
                if constexpr (std::is_same_v<F, Text>) Paths(payload.style.*member, paths);
            });
        for (const auto& effect : Structs::Items(payload.effects)) {
            const auto& tween = effect.tweenConfig.props.Get();
            for (const Text* prop :
                 {&tween.x, &tween.y, &tween.scaleX, &tween.scaleY, &tween.zoom, &tween.angle, &tween.alpha}) {
                Paths(*prop, paths);
            }
        }
    }
    return paths;
}

}  // namespace

// Fills the map that WatchHandler looks up. Both sides must format the path with the same
// separator, or a change would not find its jobs.
void LumScene::SetWatch() {
    for (const auto& job : Structs::Items(model->Watch())) {
        for (const auto& path : WatchedPaths(job)) {
            auto& list = watch[Models::Db::FormatPath(path, '.')];
            // A job reading "${a.b}" in both its url and its text is entered once under that path.
            // Jobs with a blank id cannot be told apart and are added each time.
            const bool known =
                !Structs::IsBlank(job._cid) &&
                std::any_of(list.begin(), list.end(), [&](const Job& held) { return held._cid == job._cid; });
            if (!known) list.push_back(job);
        }
    }
}

// Starts the jobs watching a path without waiting for them. An empty path, a destroyed scene or a
// path nobody watches ends the call before the depth is counted.
void LumScene::WatchHandler(const std::string& dbPath) {
    if (dbPath.empty() || isDestroyed) return;
    const auto key = Models::Db::FormatPath(dbPath, '.');
    std::vector<const std::vector<Job>*> lists;
    if (auto found = watch.find(key); found != watch.end() && !found->second.empty()) lists.push_back(&found->second);
    // A change of the language also runs the jobs that watch the selected language, after those
    // that watch the language itself.
    if (key == "sys.env.language.1") {
        if (auto found = watch.find("sys.env.selectLanguage.1"); found != watch.end() && !found->second.empty()) {
            lists.push_back(&found->second);
        }
    }
    if (lists.empty()) return;
    ++watchDepth_;
    // The depth has to drop on each way out, including the early return below; otherwise one cut
    // chain would leave it raised and block later watches.
    Core::ScopeExit leave{[this] { --watchDepth_; }};
    for (const auto* jobs : lists) {
        // Watches that write what they watch set one another off; the chain is cut where it
        // nests too deep or has started too many lists in this frame.
        if (watchDepth_ > Core::Limits::kWatchDepth || !watchRuns_.Take()) {
            // A runaway chain may be cut many times, so the log line depends on FirstReport.
            if (watchRuns_.FirstReport()) {
                LogLog::Error(GetId() + " watches of " + dbPath + " set off each other without end; stopped");
            }
            return;
        }
        Spawn(RunJobsAsync(Structs::MakeList(*jobs)));
    }
}

// Starts all known effects side by side, each with its own delay, then waits until every started
// one has reported its end. Fades and flashes work on the root, zoom and shake on the stage below
// it, so a fade can run along with a shake without the two writing the same object.
Core::Task<void> LumScene::RunEffects(Structs::List<Effect> effects) {
    if (!effects) co_return;
    // Shared with the completion callbacks, which may outlive this coroutine; a plain local would
    // then be gone when they count.
    auto done = std::make_shared<int>(0);
    int count = 0;
    auto& tweens = Platform::Tween::Service::Main();
    const float width = float(config.width > 0 ? config.width : 1920);
    const float height = float(config.height > 0 ? config.height : 1080);
    for (const auto& effect : *effects) {
        if (effect.type != "animate") continue;
        // Milliseconds in the settings become seconds for the tween: "500" gives 0.5.
        const double delay = Utils::Float::FromString(effect.tweenConfig.delay) / 1000.0;
        const double duration = Utils::Float::FromString(effect.tweenConfig.duration) / 1000.0;
        const auto& name = effect.forString;
        Platform::Scene::Object root = rootGameObject;
        Platform::Scene::Object stage = subGameObject;
        std::function<void()> finished = [done] { ++*done; };
        Platform::Tween::Handle handle;
        if (name == "fadeIn") {
            // From nothing at the start, whatever the alpha was during the delay.
            handle = tweens.Play(Platform::Tween::To(
                root.GetNode(), [] { return 0.0; }, [root](double a) mutable { root.SetAlpha(a); }, 1, duration));
        } else if (name == "fadeOut") {
            handle = tweens.Play(Platform::Tween::To(
                root.GetNode(), [root] { return root.Alpha(); }, [root](double a) mutable { root.SetAlpha(a); }, 0,
                duration));
        } else if (name == "zoomIn" || name == "zoomOut" || name == "scale") {
            // All three names run the same tween from the current scale to the given zoom, so the
            // number sets the direction: from 1, a zoom of 1.5 grows the stage and 0.8 shrinks it.
            const double zoom = Utils::Float::FromString(effect.tweenConfig.props->zoom);
            handle = tweens.Play(Platform::Tween::To(
                stage.GetNode(),
                [stage] {
                    return Platform::Tween::Vector3{stage.Scale().x, stage.Scale().y, 1};
                },
                [stage](const Platform::Tween::Vector3& v) mutable {
                    stage.SetScale({v.x, v.y});
                },
                {zoom, zoom, 1}, duration));
        } else if (name == "shake") {
            // An intensity of "0.1" gives a strength of 50, used for x and y alike.
            const double strength = 500 * Utils::Float::FromString(effect.intensity);
            Platform::Tween::ShakeSettings settings{{strength, strength, 0}, 100, 90, true};
            handle = tweens.Play(Platform::Tween::Shake(
                stage.GetNode(),
                [stage] {
                    return Platform::Tween::Vector3{stage.LocalPosition().x, stage.LocalPosition().y, 0};
                },
                [stage](const Platform::Tween::Vector3& v) mutable {
                    stage.SetLocalPosition({v.x, v.y});
                },
                settings, duration));
        } else if (name == "flash") {
            // The light joins the stage only when its fade begins.
            auto light = Platform::Scene::Object::Create("Light", Platform::Scene::Object());
            // The light is created before the delay has passed and must not be seen until OnStart
            // places it on the root.
            light.SetActive(false);
            light.SetSizeDelta({width, height});
            auto* image = new Platform::Ui::Image(light.Item());
            image->SetColor(QColor(QString::fromStdString(Utils::Color::ToHex(effect.flashColor.View()))));
            handle = tweens.Play(Platform::Tween::To(
                light.GetNode(), [light] { return light.Alpha(); }, [light](double a) mutable { light.SetAlpha(a); }, 0,
                duration));
            handle.OnStart([light, root] {
                // Captured handles are constant inside the callback, so a local copy is needed to
                // change the object.
                auto placed = light;
                placed.SetParent(root);
                placed.SetAnchoredPosition({0, 0});
                placed.SetActive(true);
            });
            // Replaces the plain counter, so it has to count as well or the wait at the end would
            // never finish; it also removes the light from the stage.
            finished = [done, light] {
                ++*done;
                auto gone = light;
                gone.Destroy();
            };
        } else {
            // Skipped before the count goes up, since an effect without a tween would never report
            // completion.
            continue;
        }
        ++count;
        handle.SetDelay(delay).OnComplete(finished);
        // The handles are kept in the scene, beyond the end of this loop, so the running tweens
        // can still be reached.
        effectTweens_.push_back(std::move(handle));
    }
    while (*done < count) co_await Core::Clock::Main().Delay(0.01);
}

}  // namespace Render::Scenes
