#pragma once
// The scenes of a game document, read from its text when first asked for.
//
// A story of 10,000 scenes is ten megabytes of text, and building every record of it
// before the first scene shows costs time in proportion to the story. The text is
// checked once at the start and each scene's place in it is kept, with the four fields
// that the story's navigation asks of every scene (uuid, parent, seq, type). A scene's
// whole record is read from its place when someone asks for it.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Render/Structs/GameRoot.h"

namespace Render::Structs::Game {

class SceneList {
public:
    /// What the story's navigation asks of every scene.
    struct Head {
        Text uuid;
        Text parent_uuid;
        Text type;
        int seq = 0;
    };

    /// No scenes.
    SceneList() = default;
    /// The scenes of a document read whole; they are shared, not copied.
    explicit SceneList(List<Scene> records);

    size_t Size() const { return heads_.size(); }
    const Head& HeadAt(size_t index) const { return heads_[index]; }
    /// The whole record of a scene. Fails with DocumentError naming the fault's place as
    /// reading the whole document would ("scenes[12].elements[0].style: ..."). The scenes read
    /// share one copy of each short text while they hold it, as a document read whole does; one
    /// thread at a time.
    Scene Read(size_t index) const;

private:
    friend struct LazyRoot ReadRootLazily(std::shared_ptr<const std::string> text);

    std::vector<Head> heads_;
    List<Scene> records_;                      // a document read whole
    std::shared_ptr<const std::string> text_;  // or the text, with each scene's place in it
    std::vector<std::pair<size_t, size_t>> spans_;
    mutable TextPool texts_;
    static constexpr size_t kTextsSwept = 4096;  // the least pool that is swept of unheld texts
    mutable size_t textsAfterSweep_ = 0;
};

/// A game document whose scenes are left in its text: `root` holds everything else
/// (its `scenes` absent), `scenes` the scenes.
struct LazyRoot {
    Root root;
    SceneList scenes;
};

/// Reads a game document as ReadRoot does, and fails as it does, with one difference: a
/// fault in a scene beyond its head fields (a wrong kind of value in an element, a job)
/// is found when the scene is read. A text that is not JSON, nests too deep, or has a
/// fault anywhere else fails here with the words ReadRoot gives.
LazyRoot ReadRootLazily(std::shared_ptr<const std::string> text);

}  // namespace Render::Structs::Game
