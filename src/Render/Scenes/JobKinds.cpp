/*
 * Carries out most of the job kinds: each expands the texts of its record against the merged
 * props, then changes the scene or calls a delegate of its model. Kinds with nested work have two
 * ways in. ExecuteAsync returns the nested task itself, so the calling list waits for it, while
 * Execute, which a timer calls, can't wait and spawns the task on the scene. Deferred jobs go from
 * the first way to the second through the base class's timer.
 */
#include "Render/Scenes/JobKinds.h"

#include <QUrl>

#include <chrono>
#include <regex>

#include "Core/Strings.h"
#include "Platform/Device/Desktop.h"
#include "Platform/Device/System.h"
#include "Render/Models/AppStatics.h"
#include "Render/Models/Condition.h"
#include "Render/Models/Db.h"
#include "Render/Models/Game.h"
#include "Render/Models/I18n.h"
#include "Render/Models/TypeString.h"
#include "Render/Scenes/LumScene.h"
#include "Render/Scenes/SceneHelper.h"
#include "Render/Utils/Json.h"
#include "Render/Utils/LogLog.h"
#include "Render/Utils/Number.h"

namespace Render::Scenes::Jobs {

namespace {

// A query is form-encoded: "+" stands for a space, and a space is written back as "+".
std::string Decode(const std::string& text) {
    QByteArray bytes = QByteArray::fromStdString(text);
    // Must come before the percent decoding, or an escaped plus would turn into a space too:
    // "a+b%2Bc" gives "a b+c".
    bytes.replace('+', ' ');
    return QUrl::fromPercentEncoding(bytes).toStdString();
}

std::string Encode(const std::string& text) {
    // The space is exempted from escaping so that it can become "+" afterwards; a real plus is
    // already "%2B" by then, so the two stay apart.
    return QUrl::toPercentEncoding(QString::fromStdString(text), " ").replace(' ', '+').toStdString();
}

/// The text of a JSON value that stands for a text; fails for an object or array.
std::string ExpectedText(const Structs::JsonValue& value) {
    if (value && (value->is_object() || value->is_array()))
        throw std::runtime_error("a text was expected, not " + value->dump());
    return Utils::JSON::Text(value);
}

// A task with no work, for the ExecuteAsync methods that are plain functions and not coroutines.
// Their checks run when they are called, and they still have to return a task.
Core::Task<void> Nothing() { co_return; }

}  // namespace

// Webview ------------------------------------------------------------------

std::string LumWebviewJob::TrackedUrl(const std::string& url, const std::string& source, const std::string& medium) {
    // Takes the query apart into entries, merges equal names, drops the old tracking entries and
    // appends the new ones. With source "s" and medium "m", "p?x=1&X=2&utm_source=old" becomes
    // "p?x=1,2&utm_source=s&utm_medium=m".
    std::string base = url;
    std::string query;
    // The query starts at the last question mark that something follows; one at the very end is
    // part of the query before it, or, when it is the only one, an empty query.
    const auto mark = url.size() < 2 ? std::string::npos : url.rfind('?', url.size() - 2);
    if (mark != std::string::npos && mark > 0) {
        base = url.substr(0, mark);
        query = url.substr(mark + 1);
    } else if (base.size() > 1 && base.back() == '?') {
        // Takes the lone mark off, because one is added again when the URL is put together: "p?"
        // must not end up with two.
        base.pop_back();
    }
    // Names compare without regard to case; entries keep the order they first appeared in.
    struct Entry {
        std::string name;
        std::vector<std::string> values;
    };
    std::vector<Entry> entries;
    auto add = [&](const std::string& name, const std::string& value) {
        for (auto& entry : entries) {
            // The first spelling of a name is the one kept; later values join its list and are
            // written back with commas between them.
            if (Core::Lower(entry.name) == Core::Lower(name)) {
                entry.values.push_back(value);
                return;
            }
        }
        entries.push_back({name, {value}});
    };
    size_t start = 0;
    // The last segment sets start to one past the size, which ends the loop. After a trailing "&"
    // there is one more round with an empty segment, which is skipped.
    while (!query.empty() && start <= query.size()) {
        const auto end = std::min(query.find('&', start), query.size());
        const std::string segment = query.substr(start, end - start);
        // Only the first "=" divides, so "a=b=c" is the name "a" with the value "b=c".
        if (const auto equals = segment.find('='); equals != std::string::npos) {
            add(Decode(segment.substr(0, equals)), Decode(segment.substr(equals + 1)));
        } else if (!segment.empty()) {
            // A segment without "=" is kept as a value of the empty name, so "flag" is written
            // back as "=flag".
            add("", Decode(segment));
        }
        start = end + 1;
    }
    std::erase_if(entries, [](const Entry& entry) {
        const auto name = Core::Lower(entry.name);
        return name == "utm_source" || name == "utm_medium";
    });
    entries.push_back({"utm_source", {source}});
    entries.push_back({"utm_medium", {medium}});
    std::string rebuilt;
    for (const auto& entry : entries) {
        // Written back escaped, so that a decoded "&" or "=" stays inside its value.
        rebuilt += Encode(entry.name) + "=";
        for (size_t i = 0; i < entry.values.size(); ++i) rebuilt += (i ? "," : "") + Encode(entry.values[i]);
        rebuilt += "&";
    }
    if (!rebuilt.empty()) rebuilt.pop_back();
    return base + "?" + rebuilt;
}

void LumWebviewJob::Execute(LumScene&) {
    const auto url = Models::I18n::Trans("openURL", jobConfig.t, jobConfig.openURL);
    if (Structs::IsBlank(url)) return;
    const std::string source = "app_platform_" + AppStatics::platform;
    const std::string medium = Platform::Device::PlatformName() + "_" + std::to_string(AppStatics::storeId);
    const auto target = TrackedUrl(url.Str(), source, medium);
    if (!Platform::Device::OpenInBrowser(target))
        LogLog::Error("Webview refused a URL that is not http, https or mailto");
}

// Scene transition -----------------------------------------------------------

Core::Task<void> LumSceneTransitionJob::Run(LumScene& scene) {
    // The lifecycle is read only after the effects have ended, since it can move on while they
    // play.
    co_await scene.RunEffects(jobConfig.effects);
    const auto& hook = scene.CurrentLifecycle();
    if (hook == "destroy" || hook == "destroyed") scene.RecycleOrClear();
}

void LumSceneTransitionJob::Execute(LumScene& scene) { scene.Spawn(Run(scene)); }

Core::Task<void> LumSceneTransitionJob::ExecuteAsync(LumScene& scene) {
    // Without a delay, repeat or useAsync the list waits until the effects are over; a deferred
    // run releases it at once.
    if (Deferred()) return LumJob::ExecuteAsync(scene);
    return Run(scene);
}

// Prop -----------------------------------------------------------------------

void LumPropJob::Execute(LumScene& scene) {
    // An object or array throws here, before the prop is touched, so the scene keeps the old
    // value.
    const auto text = Models::TypeString::Stringlize(ExpectedText(jobConfig.from.from), GetMergedProps(scene));
    const auto& name = jobConfig.to.Str();
    scene.SetProp(name, text);
}

// Plugin -----------------------------------------------------------------------

void LumPluginJob::FormatValue(Core::Json& value, const Structs::JsonMap& propsT) {
    if (value.is_string()) {
        value = Models::TypeString::Stringlize(value.get<std::string>(), propsT);
    } else if (value.is_array() || value.is_object()) {
        // Walks the values only; the keys of an object are not expanded, and numbers, booleans and
        // nulls stay as they are.
        for (auto& item : value) FormatValue(item, propsT);
    }
}

void LumPluginJob::Execute(LumScene& scene) {
    if (jobConfig.action == "close" && jobConfig.to.Str() == scene.GetId()) scene.RequestRenderAll();
    const auto propsT = GetMergedProps(scene);
    Structs::JsonMap params;
    if (jobConfig.paramsObj) {
        params = Structs::MakeMap<Core::Json>();
        for (const auto& [name, value] : *jobConfig.paramsObj) {
            // Expanded on a copy, so the record keeps its placeholders and a repeated run expands
            // them against the props of that moment. Without paramsObj the params stay null.
            Core::Json copy = value;
            FormatValue(copy, propsT);
            (*params)[name] = std::move(copy);
        }
    }
    if (scene.Model().RunPluginJob) scene.Model().RunPluginJob(jobConfig.to, jobConfig, params);
}

// Pack -------------------------------------------------------------------------

bool LumPackJob::Admit(LumScene& scene) const {
    const auto key = GetHashKey(&scene);
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    auto& times = scene.maximumCallStackSizeCount[key];
    // The list holds the times of admitted runs, oldest first, and never grows past the maximum
    // plus one. With a maximum of 10 and a window of 100 ms, eleven runs pass; the twelfth is
    // refused until the first is 100 ms old, then takes its place. Refused runs are not recorded,
    // so they don't prolong the wait.
    if (int(times.size()) > scene.maximumCallStackSizeRateLimitMax) {
        if (now - times.front() < scene.maximumCallStackSizeRateLimitTimeMs) return false;
        times.erase(times.begin());
    }
    times.push_back(now);
    return true;
}

Structs::Game::AppPack LumPackJob::GetPackObject(LumScene& scene) const {
    if (Structs::IsBlank(jobConfig.key)) return {};
    // Packs of the app data come first; only when none has this _cid is the key tried as the name
    // of a scene prop that holds a pack as JSON. The pack is returned by value, so filling in its
    // props leaves the app data alone.
    for (const auto& pack : Structs::Items(Models::Game::StaticData().app.packs)) {
        if (pack._cid == jobConfig.key) return pack;
    }
    if (auto found = scene.props->find(jobConfig.key.Str()); found != scene.props->end()) {
        return Structs::FromJson<Structs::Game::AppPack>(found->second);
    }
    return {};
}

void LumPackJob::SetProps(Structs::Game::AppPack& pack) const {
    // A new map for each run, so no values are carried over from an earlier one.
    pack.packProps = Structs::MakeMap<Core::Json>();
    pack.packPropsT = Helpers::LumSceneHelper::SetProps(pack.packProps, pack.props, jobConfig.paramsObj, pack.t);
}

std::optional<Core::Task<void>> LumPackJob::Start(LumScene& scene) {
    auto pack = GetPackObject(scene);
    if (!pack.jobs || Structs::IsBlank(pack.type)) return std::nullopt;
    SetProps(pack);
    // Taken out before the call, because the order in which arguments are evaluated is not fixed
    // and the move could empty the pack first.
    auto jobs = pack.jobs;
    return LumJobFactory::RunJobsAsync(scene, jobs, "element", std::move(pack));
}

void LumPackJob::Execute(LumScene& scene) {
    if (!Admit(scene)) return;
    if (auto run = Start(scene)) scene.Spawn(std::move(*run));
}

Core::Task<void> LumPackJob::ExecuteAsync(LumScene& scene) {
    if (Deferred()) {
        // Counted when scheduled, and again at each timed run.
        if (!Admit(scene)) return Nothing();
        return LumJob::ExecuteAsync(scene);
    }
    if (!Admit(scene)) return Nothing();
    if (auto run = Start(scene)) return std::move(*run);
    return Nothing();
}

// If ---------------------------------------------------------------------------

std::optional<Core::Task<void>> LumIfJob::Start(LumScene& scene) {
    // The job passes itself as a list of one, and the conditions see the scene's props overlaid by
    // those of its pack. The chosen jobs then run with an empty pack.
    auto chosen = Models::RunIfJobs(Structs::MakeList(std::vector<Job>{jobConfig}), GetMergedProps(scene));
    if (!chosen || chosen->empty()) return std::nullopt;
    return LumJobFactory::RunJobsAsync(scene, chosen, "element", {});
}

void LumIfJob::Execute(LumScene& scene) {
    if (auto run = Start(scene)) scene.Spawn(std::move(*run));
}

Core::Task<void> LumIfJob::ExecuteAsync(LumScene& scene) {
    if (Deferred()) return LumJob::ExecuteAsync(scene);
    if (auto run = Start(scene)) return std::move(*run);
    return Nothing();
}

// Default --------------------------------------------------------------------

void LumDefaultJob::Execute(LumScene& scene) {
    if (jobConfig.type == "scene" || Structs::IsBlank(jobConfig.eventName)) return;
    auto bind = std::make_shared<LumBindJob>();
    bind->SetConfig(jobConfig);
    // Calls Execute directly, because any delay of the record has already been served by this job.
    bind->Execute(scene);
}

// Db -------------------------------------------------------------------------

void LumDbJob::Execute(LumScene& scene) {
    if (Structs::IsBlank(jobConfig.to) || scene.skipDBJob) return;
    const auto merged = GetMergedProps(scene);
    // Expanded before anything else, since both the write and the notice to the watchers below use
    // this path.
    jobConfig.to = Models::TypeString::Stringlize(jobConfig.to.View(), merged);
    const auto& pack = jobConfig.pack.Get();
    if (jobConfig.from.from && jobConfig.from.from->is_string() && pack.props) {
        std::string text = jobConfig.from.from->get<std::string>();
        for (const auto& [name, value] : *merged) {
            auto declared = pack.props->find(name);
            // An empty name would match between every two characters, without end.
            if (name.empty() || declared == pack.props->end() ||
                declared->second.type.Str().find("dbPathFor") == std::string::npos)
                continue;
            const std::string replacement = ExpectedText(value);
            // The search goes on behind the inserted text, so a value that contains its own name
            // is not replaced again: with "gold" standing for "user.gold", "gold+1" becomes
            // "user.gold+1" and the search resumes at the "+".
            for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + replacement.size()))
                text.replace(at, name.size(), replacement);
        }
        jobConfig.from.from = Core::Json(text);
    }
    Models::Db::RunJob(jobConfig, merged);
    // After the write, so that watchers which read the path find the new value.
    scene.NotifyWatchers(jobConfig.to.Str());
    scene.RequestRenderAll();
}

// Autoplay -----------------------------------------------------------------------

void LumAutoplayJob::Execute(LumScene& scene) {
    const auto& settings = jobConfig.scene.Get();
    scene.SetAutoplay(settings.autoplayByType, Utils::Number::FromString(settings.autoplayAdditionalDelay));
}

// Sys ----------------------------------------------------------------------------

Core::Task<void> LumSysJob::ExecuteAsync(LumScene& scene) {
    // The delay is used as it is: a repeat of 20 without a delay gives 21 runs with no pause asked
    // for, where the base class would put 0.1 s between them. useAsync alone still goes through
    // the timer, for a single run.
    if (repeat != 0) {
        Schedule(scene, delay, repeat + 1);
    } else if (delay == 0 && !jobConfig.useAsync) {
        Execute(scene);
    } else {
        Schedule(scene, delay, 1);
    }
    co_return;
}

}  // namespace Render::Scenes::Jobs
