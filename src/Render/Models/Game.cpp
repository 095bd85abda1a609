#include "Render/Models/Game.h"

#include <algorithm>
#include <list>
#include <set>
#include <unordered_set>

#include "Render/Utils/LogLog.h"

namespace Render::Models {
namespace {

using Structs::Items;
using Structs::Text;
using SceneRecord = Game::SceneRecord;

// A place in the story tree: the parent's uuid (absent at the top level) and a seq.
struct Place {
    bool hasParent;
    std::string parent;
    int seq;
    bool operator==(const Place&) const = default;
};

struct PlaceHash {
    size_t operator()(const Place& place) const {
        return std::hash<std::string>()(place.parent) ^ (std::hash<int>()(place.seq) * 31) ^ place.hasParent;
    }
};

using Head = Structs::Game::SceneList::Head;

// The document with its indexes. Scenes never change during a run; the plugin
// index is rebuilt when a plugin is added.
struct Stored {
    Game::Root document;
    Structs::Game::SceneList scenes;
    std::string name;  // of the document, in error lines
    std::unordered_map<std::string, size_t> sceneByUuid;
    std::unordered_map<Place, size_t, PlaceHash> sceneByPlace;
    std::unordered_map<std::string, size_t> pluginById;
    // A scene read from the text costs some tens of microseconds, and the story walks forward, so
    // the few read last are all it asks for again; a record kept for every scene played would make
    // memory grow with the story. A record found again after that is read again: the same record,
    // with lists of its own.
    static constexpr size_t kRecentScenes = 32;
    std::list<std::pair<size_t, SceneRecord>> recent;  // most recently read first
    std::unordered_map<size_t, decltype(recent)::iterator> recentByIndex;
    std::unordered_set<size_t> unreadable;

    void IndexScenes() {
        sceneByUuid.clear();
        sceneByPlace.clear();
        recent.clear();
        recentByIndex.clear();
        unreadable.clear();
        for (size_t i = 0; i < scenes.Size(); ++i) {
            const auto& scene = scenes.HeadAt(i);
            if (scene.uuid.HasValue()) sceneByUuid.try_emplace(scene.uuid.Str(), i);
            sceneByPlace.try_emplace(Place{scene.parent_uuid.HasValue(), scene.parent_uuid.Str(), scene.seq}, i);
        }
    }
    void IndexPlugins() {
        pluginById.clear();
        const auto& plugins = Items(document.plugins);
        for (size_t i = 0; i < plugins.size(); ++i) {
            if (plugins[i].id.HasValue()) pluginById.try_emplace(plugins[i].id.Str(), i);
        }
    }

    /// The whole record of a scene; an empty one when it cannot be read.
    SceneRecord SceneAt(size_t index) {
        if (auto found = recentByIndex.find(index); found != recentByIndex.end()) {
            recent.splice(recent.begin(), recent, found->second);
            return found->second->second;
        }
        if (unreadable.count(index)) return {};
        SceneRecord scene;
        try {
            scene = scenes.Read(index);
        } catch (const Structs::DocumentError& error) {
            unreadable.insert(index);
            LogLog::Error(name + ": " + error.what());
            return {};
        }
        recent.emplace_front(index, scene);
        recentByIndex[index] = recent.begin();
        if (recent.size() > kRecentScenes) {
            recentByIndex.erase(recent.back().first);
            recent.pop_back();
        }
        return scene;
    }
};

Stored& Store() {
    static Stored stored;
    return stored;
}

bool IsFolder(const Text& type) { return type == "folder"; }

}  // namespace

Game::Game(Root document) {
    auto& stored = Store();
    stored.scenes = Structs::Game::SceneList(document.scenes);
    stored.document = std::move(document);
    stored.IndexScenes();
    stored.IndexPlugins();
}

Game::Game(Structs::Game::LazyRoot document, std::string name) {
    auto& stored = Store();
    stored.scenes = std::move(document.scenes);
    stored.document = std::move(document.root);
    stored.name = std::move(name);
    stored.IndexScenes();
    stored.IndexPlugins();
}

const Game::Root& Game::StaticData() { return Store().document; }

SceneRecord Game::FindSceneByUuid(const Text& uuid) const {
    const auto& stored = Store();
    if (uuid.HasValue()) {
        if (auto found = stored.sceneByUuid.find(uuid.Str()); found != stored.sceneByUuid.end()) {
            return Store().SceneAt(found->second);
        }
    }
    LogLog::Debug([&] { return "FindSceneByUuid not found " + uuid.Str(); });
    return {};
}

std::optional<size_t> Game::At(const Text& parent, int seq) const {
    const auto& index = Store().sceneByPlace;
    auto found = index.find(Place{parent.HasValue(), parent.Str(), seq});
    if (found == index.end()) return std::nullopt;
    return found->second;
}

SceneRecord Game::NextScene(const SceneRecord& scene, bool runFolder) const {
    auto& stored = Store();
    const auto& scenes = stored.scenes;
    const auto& byUuid = stored.sceneByUuid;
    // Walked as a loop, not by recursion, so a long run of empty folders costs no
    // stack; a state seen twice means the parents form a loop. The walk reads only
    // the scenes' heads; the whole record is read for the scene it ends at.
    Head current{scene.uuid, scene.parent_uuid, scene.type, scene.seq};
    std::set<std::pair<size_t, bool>> seen;
    auto moveTo = [&](size_t index, bool enter) {
        current = scenes.HeadAt(index);
        runFolder = enter;
        return seen.insert({index, enter}).second;
    };
    while (true) {
        const bool enter = runFolder && IsFolder(current.type);
        const Text wantedParent = enter ? current.uuid : current.parent_uuid;
        const int wantedSeq = enter ? 0 : current.seq + 1;

        if (auto at = At(wantedParent, wantedSeq); at && !Structs::IsBlank(scenes.HeadAt(*at).uuid)) {
            if (!IsFolder(scenes.HeadAt(*at).type)) return stored.SceneAt(*at);
            LogLog::Debug("NextScene Skip Folder");
            if (moveTo(*at, true)) continue;
            break;
        }
        if (Structs::IsBlank(wantedParent)) {
            LogLog::Debug("NextScene Not Found!");
            return {};
        }
        LogLog::Debug("not found next scene and not root yet, continue to find parent scene");
        auto parent = byUuid.find(wantedParent.Str());
        if (parent == byUuid.end()) {
            LogLog::Debug("parent scene not found");
            return {};
        }
        // The end of a branch of a choice or a condition continues after the whole choice.
        const auto& parentHead = scenes.HeadAt(parent->second);
        if (parentHead.parent_uuid.HasValue()) {
            auto grand = byUuid.find(parentHead.parent_uuid.Str());
            if (grand != byUuid.end() &&
                (scenes.HeadAt(grand->second).type == "options" || scenes.HeadAt(grand->second).type == "if")) {
                if (moveTo(grand->second, false)) continue;
                break;
            }
        }
        if (!moveTo(parent->second, false)) break;
    }
    LogLog::Error("NextScene: the parents of scene " + current.uuid.Str() + " form a loop");
    return {};
}

bool Game::CheckSceneInScene(const SceneRecord& top, const SceneRecord& check) {
    if (top.uuid.IsNull()) return false;
    if (!foldersIndexed) {
        foldersIndexed = true;
        // One pass fills every folder's children; a stable sort keeps document order among equal seqs.
        std::unordered_map<std::string, std::vector<const Head*>> children;
        const auto& scenes = Store().scenes;
        for (size_t i = 0; i < scenes.Size(); ++i) {
            const auto& scene = scenes.HeadAt(i);
            if (scene.parent_uuid.HasValue() && scene.uuid.HasValue())
                children[scene.parent_uuid.Str()].push_back(&scene);
        }
        for (auto& [parent, list] : children) {
            std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->seq < b->seq; });
            auto& uuids = sceneFolderDict[parent];
            for (const auto* child : list) uuids.push_back(child->uuid.Str());
        }
    }
    // Depth first, in the children's order, without recursion.
    std::vector<std::pair<const std::vector<std::string>*, size_t>> stack;
    std::unordered_set<std::string> visited{top.uuid.Str()};
    auto childrenOf = [&](const std::string& uuid) -> const std::vector<std::string>* {
        auto found = sceneFolderDict.find(uuid);
        return found == sceneFolderDict.end() ? nullptr : &found->second;
    };
    if (auto* first = childrenOf(top.uuid.Str())) stack.push_back({first, 0});
    bool loopReported = false;
    while (!stack.empty()) {
        auto& [list, next] = stack.back();
        if (next == list->size()) {
            stack.pop_back();
            continue;
        }
        const std::string& child = (*list)[next++];
        if (check.uuid == std::string_view(child)) return true;
        if (!visited.insert(child).second) {
            if (!loopReported) LogLog::Error("CheckSceneInScene: the parents of scene " + child + " form a loop");
            loopReported = true;
            continue;
        }
        if (auto* below = childrenOf(child)) stack.push_back({below, 0});
    }
    return false;
}

SceneRecord Game::FindPluginByUuid(const Text& id) const {
    const auto& stored = Store();
    if (id.HasValue()) {
        if (auto found = stored.pluginById.find(id.Str()); found != stored.pluginById.end()) {
            return Items(stored.document.plugins)[found->second];
        }
    }
    LogLog::Debug([&] { return "FindPluginByUuid not found " + id.Str(); });
    return {};
}

const SceneRecord& Game::AddPlugin(std::string_view id, SceneRecord config) {
    auto& stored = Store();
    auto& plugins = stored.document.plugins;
    if (!plugins) plugins = Structs::MakeList<SceneRecord>();
    auto same = std::find_if(plugins->begin(), plugins->end(), [&](const SceneRecord& p) { return p.id == id; });
    SceneRecord* kept = nullptr;
    if (same != plugins->end()) {
        *same = std::move(config);
        kept = &*same;
    } else {
        kept = &plugins->emplace_back(std::move(config));
    }
    stored.IndexPlugins();
    return *kept;
}

void Game::Destroy() {
    sceneFolderDict.clear();
    foldersIndexed = false;
    auto& stored = Store();
    stored.document = Root{};
    stored.scenes = {};
    stored.IndexScenes();
    stored.IndexPlugins();
}

}  // namespace Render::Models
