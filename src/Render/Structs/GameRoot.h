#pragma once
// The game document as a whole, "game.json" of a package, and its app-wide settings.
#include "Render/Structs/GameScene.h"

namespace Render::Structs::Game {

struct AppPlugin {
    Text id;

    template <class V>
    static void Fields(V&& field) {
        field("id", &AppPlugin::id);
    }
};

struct AppMetaLangConfig {
    Text code, desc;
    Text shortName;  ///< key "short": the language's display name
    Text title, status;

    template <class V>
    static void Fields(V&& field) {
        using L = AppMetaLangConfig;
        field("code", &L::code);
        field("desc", &L::desc);
        field("short", &L::shortName);
        field("title", &L::title);
        field("status", &L::status);
    }
};

/// Initial volumes of the settings row; "0.6" each when a key is missing.
struct AppMetaRenderInitSysVolume {
    Text music, sound, voice, video;

    static void Defaults(AppMetaRenderInitSysVolume& volume);

    template <class V>
    static void Fields(V&& field) {
        using I = AppMetaRenderInitSysVolume;
        field("music", &I::music);
        field("sound", &I::sound);
        field("voice", &I::voice);
        field("video", &I::video);
    }
};

struct AppMetaRenderTextOffset {
    int left = 0, top = 0;

    template <class V>
    static void Fields(V&& field) {
        field("left", &AppMetaRenderTextOffset::left);
        field("top", &AppMetaRenderTextOffset::top);
    }
};

struct AppMetaRender {
    AppMetaRenderInitSysVolume initSysVolume;
    Map<AppMetaRenderTextOffset> textOffset;

    template <class V>
    static void Fields(V&& field) {
        field("initSysVolume", &AppMetaRender::initSysVolume);
        field("textOffset", &AppMetaRender::textOffset);
    }
};

struct AppMeta {
    List<Text> languages;
    List<AppMetaLangConfig> langConfigList;
    Text logo;
    AppMetaRender render;
    List<I18nConfig> t;  ///< the app-wide translations

    template <class V>
    static void Fields(V&& field) {
        field("languages", &AppMeta::languages);
        field("langConfigList", &AppMeta::langConfigList);
        field("logo", &AppMeta::logo);
        field("render", &AppMeta::render);
        field("t", &AppMeta::t);
    }
};

/// The game's own settings.
struct App {
    Text uuid;  ///< names the game's database files
    Text name;
    Text default_lang;
    Text theme;
    Text template_;  ///< key "template"
    List<AppPlugin> plugins;
    List<AppPack> packs;
    AppMeta meta;
    Text created_at, updated_at;

    template <class V>
    static void Fields(V&& field) {
        field("uuid", &App::uuid);
        field("name", &App::name);
        field("default_lang", &App::default_lang);
        field("theme", &App::theme);
        field("template", &App::template_);
        field("plugins", &App::plugins);
        field("packs", &App::packs);
        field("meta", &App::meta);
        field("created_at", &App::created_at);
        field("updated_at", &App::updated_at);
    }
};

/// One field of a table of the game database.
struct DbSchemaProperty {
    Text type;  ///< "integer", "string" or other
    JsonValue minLength, maxLength, minimum, maximum;
    JsonValue defaultValue;  ///< key "default"
    List<I18nConfig> t;

    /// A bound as text when it is a text, an integer or a float (10.0 gives "10"); absent otherwise.
    Text maxLengthStr() const { return BoundText(maxLength); }
    Text minimumStr() const { return BoundText(minimum); }
    Text maximumStr() const { return BoundText(maximum); }
    static Text BoundText(const JsonValue& bound);

    template <class V>
    static void Fields(V&& field) {
        using P = DbSchemaProperty;
        field("type", &P::type);
        field("minLength", &P::minLength);
        field("maxLength", &P::maxLength);
        field("minimum", &P::minimum);
        field("maximum", &P::maximum);
        field("default", &P::defaultValue);
        field("t", &P::t);
    }
};

struct DbSchemaItems {
    Text type;
    List<Text> required;
    Map<DbSchemaProperty> properties;

    template <class V>
    static void Fields(V&& field) {
        field("type", &DbSchemaItems::type);
        field("required", &DbSchemaItems::required);
        field("properties", &DbSchemaItems::properties);
    }
};

/// Schema and initial rows of one table of the game database.
struct DbSchema {
    Text type;
    DbSchemaItems items;
    List<JsonMap> defaultValue;  ///< key "default": the initial rows

    template <class V>
    static void Fields(V&& field) {
        field("type", &DbSchema::type);
        field("items", &DbSchema::items);
        field("default", &DbSchema::defaultValue);
    }
};

struct Skeleton {
    Text hash, spine;
    float x = 0, y = 0, width = 0, height = 0;

    template <class V>
    static void Fields(V&& field) {
        field("hash", &Skeleton::hash);
        field("spine", &Skeleton::spine);
        field("x", &Skeleton::x);
        field("y", &Skeleton::y);
        field("width", &Skeleton::width);
        field("height", &Skeleton::height);
    }
};

struct AppMaterialUploadMetaFile {
    Text path;

    template <class V>
    static void Fields(V&& field) {
        field("path", &AppMaterialUploadMetaFile::path);
    }
};

struct AppMaterialUploadMeta {
    Text configType;
    Animation config;
    List<Text> animations;
    List<Text> skins;
    Skeleton skeleton;
    List<AppMaterialUploadMetaFile> files;

    template <class V>
    static void Fields(V&& field) {
        using M = AppMaterialUploadMeta;
        field("configType", &M::configType);
        field("config", &M::config);
        field("animations", &M::animations);
        field("skins", &M::skins);
        field("skeleton", &M::skeleton);
        field("files", &M::files);
    }
};

struct AppMaterialUpload {
    Text path;  ///< the asset path the entry describes
    AppMaterialUploadMeta meta;

    template <class V>
    static void Fields(V&& field) {
        field("path", &AppMaterialUpload::path);
        field("meta", &AppMaterialUpload::meta);
    }
};

/// Description of an uploaded sprite sheet or skeleton, matched by path.
struct AppMaterial {
    AppMaterialUpload upload;

    template <class V>
    static void Fields(V&& field) {
        field("upload", &AppMaterial::upload);
    }
};

/// The storefront entry of the game.
struct Store {
    int id = 0;
    Text uuid;
    Text game_pack_type;

    template <class V>
    static void Fields(V&& field) {
        field("id", &Store::id);
        field("uuid", &Store::uuid);
        field("game_pack_type", &Store::game_pack_type);
    }
};

/// The game document.
struct Root {
    App app;
    List<Scene> scenes;
    List<Scene> cg;
    List<Component> components;
    Map<DbSchema> db;
    List<Scene> plugins;
    List<AppMaterial> appMaterials;
    Store store;
    Text dataVersion;

    template <class V>
    static void Fields(V&& field) {
        field("app", &Root::app);
        field("scenes", &Root::scenes);
        field("cg", &Root::cg);
        field("components", &Root::components);
        field("db", &Root::db);
        field("plugins", &Root::plugins);
        field("appMaterials", &Root::appMaterials);
        field("store", &Root::store);
        field("dataVersion", &Root::dataVersion);
    }
};

/// Reads a game document. Fails with DocumentError naming the place of the first fault.
Root ReadRoot(std::string_view text);

}  // namespace Render::Structs::Game
