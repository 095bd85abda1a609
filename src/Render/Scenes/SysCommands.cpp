/*
 * Carries out the system commands of a scene, such as saving, loading, volume, language and
 * resolution. LumSysJob asks the factory for a subjob: the command text becomes an enum value,
 * that value a class name, and the name picks a maker from a table. The job record is set on the
 * subjob before it executes. Subjobs expand their arguments through GetArgs, store settings by
 * path and then notify the scene's watchers; some hand the work to handlers of the scene's model,
 * which may be unset.
 */
#include "Render/Scenes/SysCommands.h"

#include <cctype>
#include <functional>

#include "Render/Database/LocalDb.h"
#include "Render/Database/SysTables.h"
#include "Render/Models/AbstractBaseScene.h"
#include "Render/Models/Db.h"
#include "Render/Models/Game.h"
#include "Render/Models/TypeString.h"
#include "Render/Scenes/JobKinds.h"
#include "Render/Scenes/LumScene.h"
#include "Render/Utils/LogLog.h"
#include "Render/Utils/Number.h"

namespace Render::Scenes::Jobs {

using Type = LumSysSubjobFactory::LumSysJobType;
using Structs::Text;

namespace {

// The order must match the enumerators of LumSysJobType, because GetLumSysJobType casts the index
// to the enum and Create turns the enum back into an index. "Load" at index 2, for example, has to
// be the enumerator with value 2. A new command needs its name here, its enumerator in the same
// place and a row in Commands.
constexpr std::string_view kTypeNames[] = {"Default", "Save",    "Load",      "Reload",   "Language",   "Cg",
                                           "CgOpen",  "Music",   "Sound",     "Voice",    "Resolution", "Exit",
                                           "InitDb",  "EmptyCg", "EmptySave", "Autoplay", "Checkpoint", "Playtime"};

// The value is stored before the watchers are told, so a watcher that reads the path finds the new
// value.
void Write(LumScene& scene, const std::string& path, Core::Json value, bool fire = true) {
    Models::Db::Set(path, std::move(value));
    if (fire) scene.NotifyWatchers(path);
}

// Goes through the same audio job that a document could hold. Audio lives in an app-wide list and
// outlives its scene, so leaving a scene does not silence it.
void StopAllAudio() {
    Structs::Game::Job stop;
    stop.action = "stopTypeList";
    stop.payload.Mut().stopTypeList = Structs::MakeList<Text>({"music", "sound", "voice"});
    RunAppAudioJob(stop);
}

Structs::App::DispatchArgs Restart() {
    Structs::App::DispatchArgs args(Structs::App::DispatchAction::Init);
    args.payload.force = true;
    return args;
}

class LumSysSaveSubjob final : public LumSysSubjob {
public:
    // Saving is a chain of callbacks: snapshot, screenshot, a delay for the capture, then the
    // write. The callbacks hold the scene weakly because it may be gone by the time they run, and
    // they carry copies of the key and of showPlugins.
    void Execute(LumScene& scene) override {
        const std::string key = GetArgs(scene, jobConfig).key.Str();
        std::weak_ptr<LumScene> weak = scene.weak_from_this();
        scene.Snapshot([weak, key](std::function<void()> showPlugins) {
            auto self = weak.lock();
            if (!self) return;
            self->CaptureScreenshot("screenshot");
            // The capture file is written at the end of the frame.
            self->DelayExecute(500, [weak, key, showPlugins] { SaveWhenThereIsRoom(weak, key, showPlugins); });
        });
    }

private:
    // Each save writes the system file; many at once are spread over frames, in their order.
    static void SaveWhenThereIsRoom(const std::weak_ptr<LumScene>& weak, const std::string& key,
                                    const std::function<void()>& showPlugins) {
        auto scene = weak.lock();
        // Without a free save step the attempt is queued again with the same arguments, and
        // showPlugins waits with it. If the scene has gone, nothing is saved but showPlugins is
        // still called.
        if (scene && !scene->TakeSaveStep()) {
            scene->DelayExecute(0, [weak, key, showPlugins] { SaveWhenThereIsRoom(weak, key, showPlugins); });
            return;
        }
        if (scene) SaveStep(*scene, key);
        if (showPlugins) showPlugins();
    }

    static void SaveStep(LumScene& scene, const std::string& key) {
        // A capture that cannot be read back still saves the slot, with the placeholder picture.
        Models::Db::SetCurrentSnapshot(scene.GetCaptureScreenshot("screenshot").value_or(""));
        // The sounds playing now are stored with the slot; LumSysLoadSubjob reads them back from
        // "sounds" and passes them to the next scene.
        auto sounds = Structs::MakeList(PlayingAppSounds());
        Models::Db::Save(key, &sounds);
        // A failed write of the system file is logged and goes no further, so the caller still
        // reaches showPlugins.
        try {
            Database::LocalDb::Instance().Save("sys");
        } catch (const std::exception& error) {
            LogLog::Error("Saving the system file failed: " + LogLog::ToText(error));
        }
    }
};

class LumSysLoadSubjob final : public LumSysSubjob {
public:
    void Execute(LumScene& scene) override {
        const std::string key = GetArgs(scene, jobConfig).key.Str();
        // Checked before the audio is stopped, so an unknown key leaves the running scene and its
        // sound as they are.
        if (!Models::Db::HasSaveKey(key)) {
            LogLog::Debug([&] { return scene.GetId() + " have no load record, not found key=" + key; });
            return;
        }
        StopAllAudio();
        const auto row = Models::Db::Load(key);
        if (!row) return;
        auto sounds = Structs::MakeList<Structs::Game::Element>();
        // A row without a "sounds" array gives an empty list, and null entries in the array are
        // left out.
        if (auto found = row->find("sounds"); found != row->end() && found->is_array()) {
            for (const auto& sound : *found) {
                if (!sound.is_null()) sounds->push_back(Structs::FromJson<Structs::Game::Element>(sound));
            }
        }
        Text to;
        if (auto found = row->find("currentSceneUuid"); found != row->end() && found->is_string()) {
            to = found->get<std::string>();
        }
        // Carries the current design size, the uuid of the saved scene and the sounds to bring
        // back. The uuid stays unset if the row has no text for it.
        Structs::App::DispatchPayload payload(scene.Config().width, scene.Config().height, to, {}, false, true, true,
                                              true, sounds);
        scene.NextScene("auto", nullptr, {Structs::App::DispatchAction::Next, payload});
    }
};

class LumSysReloadSubjob final : public LumSysSubjob {
public:
    // Lets events run again, since LumSysCgSubjob may have stopped them, and then asks for a
    // forced Init.
    void Execute(LumScene& scene) override {
        StopAllAudio();
        scene.SetEventsStopped(false);
        scene.NextScene("auto", nullptr, Restart());
    }
};

class LumSysLanguageSubjob final : public LumSysSubjob {
public:
    void Execute(LumScene& scene) override {
        const auto code = GetArgs(scene, jobConfig).code;
        if (scene.Model().Language) scene.Model().Language("change", code);
        // Told after the handler has run, so that watchers react to the change and not ahead of
        // it.
        scene.NotifyWatchers("sys.env.language.1");
        // The scene with the uuid "language" is also restarted by force; other scenes rely on the
        // notification.
        if (scene.Model().Uuid() == "language") scene.NextScene("auto", nullptr, Restart());
    }
};

class LumSysCgSubjob final : public LumSysSubjob {
public:
    // Events are stopped before the handler is called and remain stopped when this returns.
    void Execute(LumScene& scene) override {
        const auto key = GetArgs(scene, jobConfig).key;
        scene.SetEventsStopped(true);
        if (scene.Model().Cg) scene.Model().Cg(key);
    }
};

class LumSysCgOpenSubjob final : public LumSysSubjob {
public:
    void Execute(LumScene& scene) override {
        Write(scene, "sys.env.cg.1", Utils::Number::FromString(GetArgs(scene, jobConfig).open));
    }
};

// The command's own text names the channel, which lets the two classes below inherit everything:
// "voice" writes "sys.env.voice.1" and sets the volume of that channel. A blank volume means 0.6.
class LumSysMusicSubjob : public LumSysSubjob {
public:
    void Execute(LumScene& scene) override {
        const std::string channel = jobConfig.command.Str();
        const auto args = GetArgs(scene, jobConfig);
        const float volume = Structs::IsBlank(args.volume) ? 0.6f : Utils::Float::FromString(args.volume);
        Write(scene, "sys.env." + channel + ".1", volume);
        SetAppChannelVolume(channel, volume);
    }
};

// Sound and voice differ from music only by the command's name, which names the channel.
class LumSysSoundSubjob final : public LumSysMusicSubjob {};
class LumSysVoiceSubjob final : public LumSysMusicSubjob {};

class LumSysResolutionSubjob final : public LumSysSubjob {
public:
    // Blank arguments become type 1 and 1920 x 1080. The size is stored only for type 1; for other
    // types the stored size stays, although the handler receives all three numbers.
    void Execute(LumScene& scene) override {
        const auto args = GetArgs(scene, jobConfig);
        const int type = Structs::IsBlank(args.type) ? 1 : Utils::Number::FromString(args.type);
        const int width = Structs::IsBlank(args.width) ? 1920 : Utils::Number::FromString(args.width);
        const int height = Structs::IsBlank(args.height) ? 1080 : Utils::Number::FromString(args.height);
        Models::Db::Set("sys.env.resolutionType.1", type);
        if (type == 1) {
            Models::Db::Set("sys.env.resolutionWidth.1", width);
            Models::Db::Set("sys.env.resolutionHeight.1", height);
        }
        // Notified once after the type and the size are both stored, so a watcher does not meet a
        // new type with an old size. This is why Db::Set is called directly above instead of
        // Write.
        scene.NotifyWatchers("sys.env.resolutionType.1");
        if (scene.Model().Screen) scene.Model().Screen(type, width, height);
    }
};

class LumSysExitSubjob final : public LumSysSubjob {
public:
    void Execute(LumScene& scene) override {
        if (scene.Model().Exit) scene.Model().Exit();
    }
};

class LumSysInitDbSubjob final : public LumSysSubjob {
public:
    // Installs the database part of the game's static data again; the scene plays no role in it.
    void Execute(LumScene&) override { Models::Db::Install(Models::Game::StaticData().db); }
};

class LumSysEmptyCgSubjob final : public LumSysSubjob {
public:
    void Execute(LumScene& scene) override {
        // The key is read as a number and written back, so the row is matched by plain decimal
        // text. The row stays in the table and only loses its unlock mark.
        const int id = Utils::Number::FromString(GetArgs(scene, jobConfig).key);
        Database::Sys::Cg().UpdateOne({{"id", std::to_string(id)}}, {{"unlock", false}});
    }
};

class LumSysEmptySaveSubjob final : public LumSysSubjob {
public:
    void Execute(LumScene& scene) override {
        const std::string key = GetArgs(scene, jobConfig).key.Str();
        if (Models::Db::HasSaveKey(key)) Database::Sys::Save().DeleteOne({{"key", key}});
    }
};

// The settings are independent: a blank argument leaves its stored value alone, and one that is
// written notifies the watchers of its own path.
class LumSysAutoplaySubjob final : public LumSysSubjob {
public:
    void Execute(LumScene& scene) override {
        const auto args = GetArgs(scene, jobConfig);
        if (!Structs::IsBlank(args.open)) Write(scene, "sys.env.autoplay.1", Utils::Number::FromString(args.open));
        if (!Structs::IsBlank(args.delay))
            Write(scene, "sys.env.autoplayDelay.1", Utils::Number::FromString(args.delay));
        if (!Structs::IsBlank(args.autoplayByType)) Write(scene, "sys.env.autoplayByType.1", args.autoplayByType.Str());
        if (!Structs::IsBlank(args.autoplayAdditionalDelay)) {
            Write(scene, "sys.env.autoplayAdditionalDelay.1", Utils::Number::FromString(args.autoplayAdditionalDelay));
        }
    }
};

class LumSysCheckpointSubjob final : public LumSysSubjob {
public:
    void Execute(LumScene& scene) override {
        Write(scene, "sys.env.checkpoint.1", GetArgs(scene, jobConfig).checkpoint.Str());
    }
};

class LumSysPlaytimeSubjob final : public LumSysSubjob {
public:
    void Execute(LumScene& scene) override {
        const auto args = GetArgs(scene, jobConfig);
        if (Structs::IsBlank(args.playtime)) return;
        // Held in 64 bits so that the multiplication below cannot overflow. 3600 seconds give
        // 3600000 ms; from 2147484 seconds on, the count stays at 2147483647.
        const int64_t seconds = Utils::Number::FromString(args.playtime);
        Models::Db::Set("sys.env.playtime.1", seconds);
        // Milliseconds count in 32 bits; a larger time stops at the largest count.
        Models::Db::Set("sys.env.playtimeMs.1", std::min<int64_t>(seconds * 1000, INT32_MAX));
        // Both paths are stored by now, but only the one in seconds is announced.
        scene.NotifyWatchers("sys.env.playtime.1");
    }
};

// Used both to fill the table and to search it, so the two spellings agree: "Save" gives the
// namespace followed by "LumSysSaveSubjob".
std::string SubjobName(std::string_view type) {
    return std::string(LumSysSubjobFactory::_namespace) + "LumSys" + std::string(type) + "Subjob";
}

// Filled once, on first use. "Default" has no row, and that is how an unknown command ends up
// without a subjob.
const JobTable<LumSysSubjob>& Commands() {
    static const JobTable<LumSysSubjob> table = [] {
        JobTable<LumSysSubjob> commands;
        commands.Add<LumSysSaveSubjob>(SubjobName("Save"));
        commands.Add<LumSysLoadSubjob>(SubjobName("Load"));
        commands.Add<LumSysReloadSubjob>(SubjobName("Reload"));
        commands.Add<LumSysLanguageSubjob>(SubjobName("Language"));
        commands.Add<LumSysCgSubjob>(SubjobName("Cg"));
        commands.Add<LumSysCgOpenSubjob>(SubjobName("CgOpen"));
        commands.Add<LumSysMusicSubjob>(SubjobName("Music"));
        commands.Add<LumSysSoundSubjob>(SubjobName("Sound"));
        commands.Add<LumSysVoiceSubjob>(SubjobName("Voice"));
        commands.Add<LumSysResolutionSubjob>(SubjobName("Resolution"));
        commands.Add<LumSysExitSubjob>(SubjobName("Exit"));
        commands.Add<LumSysInitDbSubjob>(SubjobName("InitDb"));
        commands.Add<LumSysEmptyCgSubjob>(SubjobName("EmptyCg"));
        commands.Add<LumSysEmptySaveSubjob>(SubjobName("EmptySave"));
        commands.Add<LumSysAutoplaySubjob>(SubjobName("Autoplay"));
        commands.Add<LumSysCheckpointSubjob>(SubjobName("Checkpoint"));
        commands.Add<LumSysPlaytimeSubjob>(SubjobName("Playtime"));
        return commands;
    }();
    return table;
}

}  // namespace

// There is nothing to wait for: the whole command runs inside Execute before the task completes.
Core::Task<void> LumSysSubjob::ExecuteAsync(LumScene& scene) {
    Execute(scene);
    co_return;
}

// Works on a copy of the arguments, so the record keeps its templates and can be executed again
// with other props. Only the fields listed here are expanded; others, such as playtime, come back
// as written.
Structs::Game::JobArgs LumSysSubjob::GetArgs(LumScene& scene, const Job& record) {
    const auto params = MergedProps(scene, record);
    Structs::Game::JobArgs args = record.args.Get();
    for (Text* field : {&args.code, &args.key, &args.open, &args.volume, &args.type, &args.width, &args.height,
                        &args.delay, &args.checkpoint}) {
        // Unset fields stay unset, which lets the subjobs recognise a blank argument and apply
        // their defaults.
        if (field->HasValue()) *field = Models::TypeString::Stringlize(field->View(), params);
    }
    return args;
}

Type LumSysSubjobFactory::GetLumSysJobType(const std::string& command) {
    std::string name = command;
    // Only the first letter is raised, so "cgOpen" finds "CgOpen" but "cgopen" finds nothing. The
    // cast is needed because toupper is undefined for negative char values.
    if (!name.empty()) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    for (size_t i = 0; i < std::size(kTypeNames); ++i) {
        // A blank command matches no name; like an unknown one it is logged and becomes Default.
        if (!Structs::IsBlank(command) && kTypeNames[i] == name) return Type(i);
    }
    LogLog::Error("Not support sys command " + name);
    return Type::Default;
}

// Returns none when the table has no maker for the name, so the caller has to check the result.
std::shared_ptr<LumSysSubjob> LumSysSubjobFactory::Create(const Job& job) {
    const auto type = GetLumSysJobType(job.command.Str());
    const std::string name = SubjobName(kTypeNames[size_t(type)]);
    auto made = Commands().Make(name);
    if (!made) Core::Log::Info("LumSysSubjob(" + name + ") not found.");
    return made;
}

void LumSysJob::Execute(LumScene& scene) {
    auto sub = LumSysSubjobFactory::Create(jobConfig);
    if (!sub) return;
    // The record has to be in place before Execute, since the subjobs read their command and
    // arguments from jobConfig.
    sub->SetConfig(jobConfig);
    sub->OnSetConfig(jobConfig);
    sub->Execute(scene);
}

}  // namespace Render::Scenes::Jobs
