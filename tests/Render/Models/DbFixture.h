/*
 * Gives a test a running game: an own data folder, no locale, and a game read from a JSON text.
 * Play may be called again in the same test to load another document over the same folder. It
 * creates the game first, because the store and the schema are set up from the game's static data.
 */
#pragma once
// A game loaded from a small document, with its database in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Render/Database/LocalDb.h"
#include "Render/Models/Db.h"
#include "Render/Models/Game.h"
#include "Render/Models/I18n.h"
#include "Render/Structs/GameRoot.h"
#include "Support/TestFolder.h"

namespace Testing {

class GameTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = Testing::TestFolder("quillo-models-");
        // Clears whatever an earlier run left behind, so that no old save is read.
        std::filesystem::remove_all(folder_);
        Render::Database::LocalDb::SetDataFolder(folder_);
        Render::Models::I18n::SetLocale("");
        Play(R"({"app": {"uuid": "test-game"}})");
    }
    void TearDown() override {
        // The store is destroyed before the folder it writes to is deleted.
        Render::Database::LocalDb::Instance().Destroy();
        std::filesystem::remove_all(folder_);
    }

    /// Starts the game of `document` as the engine does: store, gallery, schema.
    void Play(const std::string& document) {
        game_ = std::make_unique<Render::Models::Game>(Render::Structs::Game::ReadRoot(document));
        const auto& root = Render::Models::Game::StaticData();
        // On a second Play the previous document's store is dropped before Init opens the one
        // named by the new uuid.
        Render::Database::LocalDb::Instance().Destroy();
        Render::Database::LocalDb::Init(root.app.uuid.Str());
        Render::Models::Db::InstallCg();
        Render::Models::Db::Install(root.db);
    }

    static Render::Structs::JsonMap Params(const Core::Json& object) {
        auto map = Render::Structs::MakeMap<Core::Json>();
        // Only the top-level keys become parameters; a nested object stays one JSON value.
        for (const auto& [key, value] : object.items()) (*map)[key] = value;
        return map;
    }

    std::filesystem::path folder_;
    std::unique_ptr<Render::Models::Game> game_;
};

}  // namespace Testing
