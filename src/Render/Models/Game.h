#pragma once
// The loaded game document and the questions of story navigation: find a scene
// or plugin, walk the story to the next scene, tell whether a scene lies below
// another, add or replace a plugin.
//
// The document is process-wide (one game runs at a time): constructing a Game
// stores it, and every Game reads it until Destroy() or the next Game. Lookups
// are indexed, so they cost the same in a story of any size; where records
// collide, the first in document order wins. Lookups never fail: a missing scene
// gives an empty Scene (blank uuid) and a debug line.
//
// A document whose scenes stay in its text (Structs::Game::ReadRootLazily) has each
// scene read when it is found; the records of the last few found are kept, so memory
// does not grow with the scenes played. A scene whose
// record cannot be read is reported by an error line naming the document and the
// fault's place, once, and is then found as a missing scene.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Render/Structs/GameRoot.h"
#include "Render/Structs/SceneList.h"

namespace Render::Models {

class Game {
public:
    using Root = Structs::Game::Root;
    using SceneRecord = Structs::Game::Scene;

    /// A document read whole.
    explicit Game(Root document);
    /// A document whose scenes are read when first found; `name` names it in error lines.
    Game(Structs::Game::LazyRoot document, std::string name);

    /// The stored document; an empty one before the first Game and after Destroy().
    static const Root& StaticData();

    SceneRecord FindSceneByUuid(const Structs::Text& uuid) const;
    /// The scene after `scene` in story order, or an empty Scene when the story has
    /// ended. With `runFolder`, a folder is entered rather than stepped over. Scenes
    /// whose parents form a loop end the walk with an error line.
    SceneRecord NextScene(const SceneRecord& scene, bool runFolder) const;
    /// True when `check` lies anywhere below `top`.
    bool CheckSceneInScene(const SceneRecord& top, const SceneRecord& check);

    SceneRecord FindPluginByUuid(const Structs::Text& id) const;
    /// Replaces the first plugin whose id is `id` with `config`, or appends it.
    const SceneRecord& AddPlugin(std::string_view id, SceneRecord config);

    /// Forgets the document: every lookup finds nothing until the next Game.
    void Destroy();

private:
    std::optional<size_t> At(const Structs::Text& parent, int seq) const;

    // sceneFolderDict: a scene's uuid to its children's uuids, ordered by seq.
    std::unordered_map<std::string, std::vector<std::string>> sceneFolderDict;
    bool foldersIndexed = false;
};

}  // namespace Render::Models
