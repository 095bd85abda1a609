// Skeletons and atlases as an editor's export might arrive in a package. The
// input is a byte of flags, the atlas text up to the first zero byte, then the
// skeleton file. A skeleton that reads is posed, played on every animation it
// holds and turned into triangles, since posing is where a bad index bites.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "Core/Log.h"
#include "Platform/Skeleton/AnimationState.h"
#include "Platform/Skeleton/Atlas.h"
#include "Platform/Skeleton/Data.h"
#include "Platform/Skeleton/Geometry.h"
#include "Platform/Skeleton/Skeleton.h"

using namespace Platform::Skeleton;

namespace {

void Play(const std::shared_ptr<const SkeletonData>& data, uint8_t flags) {
    Skeleton skeleton(data);
    if (!data->skins.empty()) skeleton.SetSkin(std::shared_ptr<const Skin>(data, data->skins.back().get()));
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
    Geometry geometry;
    geometry.Build(skeleton);
    AnimationState state(data);
    const float step = (flags >> 4) == 0 ? 0.25f : float(flags >> 4) / 7;
    for (size_t i = 0; i < data->animations.size() && i < 8; ++i) {
        state.SetAnimation(int(i % 2), data->animations[i], (flags & 2) != 0);
        for (int frame = 0; frame < 4; ++frame) {
            state.Update(step);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
            geometry.Build(skeleton, 0.5f);
        }
    }
    std::vector<float> scratch;
    skeleton.Bounds(scratch);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static Core::Log::ScopedSink quiet([](Core::LogLevel, std::string_view) {});
    if (size == 0) return 0;
    const uint8_t flags = bytes[0];
    const std::string_view rest(reinterpret_cast<const char*>(bytes + 1), size - 1);
    const size_t split = rest.find('\0');
    const std::string_view atlasText = rest.substr(0, split);
    const std::string_view skeletonBytes = split == rest.npos ? std::string_view() : rest.substr(split + 1);

    std::shared_ptr<const Atlas> atlas;
    try {
        atlas = std::make_shared<Atlas>(Atlas::Parse(atlasText, "fuzz.atlas"));
        for (const auto& region : atlas->Regions()) atlas->Find(region.name);
    } catch (const AtlasError&) {
        atlas = std::make_shared<Atlas>();
    }
    if (split == rest.npos) return 0;
    try {
        Play(ReadSkeletonData(skeletonBytes, (flags & 1) != 0, atlas, "fuzz.skel"), flags);
    } catch (const DataError&) {
    }
    return 0;
}
