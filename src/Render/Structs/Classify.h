#pragma once
// The store's render configuration, as the engine's store-configuration request
// returns it. Read with FromJson, by the same rules as the game document.
#include "Render/Structs/GameScene.h"

namespace Render::Structs::Classify {

struct StoreRenderPlatform {
    Text platform;
    List<Text> supportLanguages;

    template <class V>
    static void Fields(V&& field) {
        field("platform", &StoreRenderPlatform::platform);
        field("supportLanguages", &StoreRenderPlatform::supportLanguages);
    }
};

struct RenderAdvertisementPlatform {
    Text platform;
    List<Text> supportLanguages;
    Game::Scene scene;  ///< the advertisement plugin

    template <class V>
    static void Fields(V&& field) {
        field("platform", &RenderAdvertisementPlatform::platform);
        field("supportLanguages", &RenderAdvertisementPlatform::supportLanguages);
        field("scene", &RenderAdvertisementPlatform::scene);
    }
};

/// Both maps are keyed by platform name.
struct StoreRender {
    Map<StoreRenderPlatform> sign;
    Map<RenderAdvertisementPlatform> advertisement;

    template <class V>
    static void Fields(V&& field) {
        field("sign", &StoreRender::sign);
        field("advertisement", &StoreRender::advertisement);
    }
};

struct Store {
    StoreRender render;

    template <class V>
    static void Fields(V&& field) {
        field("render", &Store::render);
    }
};

}  // namespace Render::Structs::Classify
