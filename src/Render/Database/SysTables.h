#pragma once
// The four tables of the system document "sys", each with its own rules:
// "save" (one row per save slot, addressed by its key), "env" (the one
// settings row, with defaults), "cg" (the gallery, one row per CG) and
// "game_log" (the story log, at most 100 rows).
#include "Core/Text.h"
#include "Render/Database/DataAccessObject.h"

namespace Render::Database::Sys {

/// Save slots. Rows carry no "id"; a path's row id addresses the slot whose key is that number.
class Save final : public DataAccessObject {
public:
    Save() : DataAccessObject("sys", "save") {}
    /// The first slot whose "key", taken as text, is the decimal text of `id`.
    Core::Json* FindById(int32_t id) override;
    /// Renews "updated_at" of the matching slot, or appends `row` stamped as new.
    Core::Json* UpdateOrCreateOne(const Fields& condition, Core::Json row) override;
    /// Removes every slot.
    void Clear();
};

/// The initial channel volumes that a new settings row starts with, as the game document writes them.
struct InitialVolumes {
    Core::Text music, sound, voice, video;
};

/// The settings row ({"id": 1}): language, volumes, screen, autoplay, play time.
class Env final : public DataAccessObject {
public:
    explicit Env(InitialVolumes volumes = {}) : DataAccessObject("sys", "env"), volumes_(std::move(volumes)) {}
    /// Updates the matching row, filling the settings added since it was made and
    /// keeping what it holds; otherwise appends `row` with every default.
    Core::Json* UpdateOrCreateOne(const Fields& condition, Core::Json row) override;

    /// A volume text read as a number; 0.6 when blank, 0 when it is no number.
    static double VolumeOf(const Core::Text& text);

private:
    InitialVolumes volumes_;
};

/// The gallery: one row per CG of the game, rebuilt at every start.
class Cg final : public DataAccessObject {
public:
    Cg() : DataAccessObject("sys", "cg") {}
    Core::Json* UpdateOrCreateOne(const Fields& condition, Core::Json row) override;
    /// Locks every CG again.
    void Reset();
    /// True when the settings unlock every CG, or when CG `id` is unlocked.
    bool IsUnlock(int32_t id);
};

/// The story log: the oldest entry goes when a 101st arrives; ids keep growing.
class GameLog final : public DataAccessObject {
public:
    static constexpr size_t kMaxEntries = 100;
    GameLog() : DataAccessObject("sys", "game_log") {}
    Core::Json* InsertOne(Core::Json row) override;
};

/// A value read as a boolean: the boolean itself, or a text "true"/"false" in any
/// letter case with blanks around it; anything else is false.
bool ReadsTrue(const Core::Json& value);

}  // namespace Render::Database::Sys
