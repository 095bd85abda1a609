// Checks skeleton exports against themselves: for each folder holding a pair of
// one skeleton as JSON and as binary with its atlas, both must give the same
// vertices through every animation, and the setup pose must fit the bounds the
// file states. With --png DIR it also renders poses of each, one colour per region.
//
//   skeleton-check FOLDER [--png DIR]
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "Core/File.h"
#include "Platform/Skeleton/AnimationState.h"
#include "Platform/Skeleton/Geometry.h"
#include "Platform/Skeleton/Skeleton.h"
#include "Render.h"

namespace fs = std::filesystem;
using namespace Platform::Skeleton;

namespace {

// Every drawn vertex of the pose, in draw order.
std::vector<float> Vertices(const Skeleton& skeleton) {
    std::vector<float> out, scratch;
    for (int index : skeleton.DrawOrder()) {
        const Slot& slot = skeleton.Slots()[index];
        // Slots without an attachment or on an inactive bone add nothing, so the length of the
        // result depends on which slots show. Callers compare lengths before they compare values.
        if (!slot.attachment || !slot.bone->active) continue;
        const Attachment& a = *slot.attachment;
        if (a.kind == AttachmentKind::Region) {
            // The offsets are four corner pairs in the bone's own space, so one region always adds
            // 8 floats.
            for (int i = 0; i < 8; i += 2) {
                float x, y;
                slot.bone->LocalToWorld(a.offset[i], a.offset[i + 1], x, y);
                out.push_back(x), out.push_back(y);
            }
        } else if (a.kind == AttachmentKind::Mesh || a.kind == AttachmentKind::Clipping ||
                   a.kind == AttachmentKind::Path || a.kind == AttachmentKind::BoundingBox) {
            // The length counts floats, not points: with a stride of 2, a length of 10 is five x,y
            // pairs. Resizing for each attachment matters because the whole buffer is appended,
            // and leftovers of a longer one would go along.
            scratch.resize(a.worldVerticesLength);
            skeleton.ComputeWorldVertices(slot, a, 0, a.worldVerticesLength, scratch.data(), 0, 2);
            out.insert(out.end(), scratch.begin(), scratch.end());
        }
    }
    return out;
}

struct Pair {
    std::string name;
    std::shared_ptr<const SkeletonData> json, binary;
};

// Loads both exports of one folder, compares their setup poses, then steps each shared animation
// through both and prints the largest gap. The result is false only when loading throws;
// differences are reported as figures in the output. An empty pngFolder means no pictures.
bool Check(const fs::path& folder, const fs::path& pngFolder) {
    fs::path atlasPath, jsonPath, skelPath;
    for (const auto& entry : fs::directory_iterator(folder)) {
        auto ext = entry.path().extension();
        if (ext == ".atlas") atlasPath = entry.path();
        if (ext == ".json") jsonPath = entry.path();
        if (ext == ".skel") skelPath = entry.path();
    }
    // A folder lacking one of the three files counts as passed, since the caller hands in every
    // subfolder, including those that only group others.
    if (atlasPath.empty() || jsonPath.empty() || skelPath.empty()) return true;
    // The last two path parts make the label: "exports/hero/v1" gives "hero/v1".
    auto name = folder.parent_path().filename().string() + "/" + folder.filename().string();
    std::shared_ptr<const Atlas> atlas;
    std::shared_ptr<const SkeletonData> json, binary;
    try {
        // Both readers get the same atlas, so a difference in vertices can't come from differing
        // regions.
        atlas = std::make_shared<Atlas>(Atlas::Parse(*Core::ReadFile(atlasPath), atlasPath.string()));
        json = ReadSkeletonData(*Core::ReadFile(jsonPath), false, atlas, jsonPath.string());
        binary = ReadSkeletonData(*Core::ReadFile(skelPath), true, atlas, skelPath.string());
    } catch (const std::exception& error) {
        std::printf("%-24s FAILED: %s\n", name.c_str(), error.what());
        return false;
    }
    // Each skeleton holds its own pose. World transforms must be computed before the bounds or
    // vertices are read, here and after every Apply below.
    Skeleton a(json), b(binary);
    a.UpdateWorldTransform();
    b.UpdateWorldTransform();
    std::vector<float> scratch;
    auto box = a.Bounds(scratch);
    // Largest overhang past the stated box over its four sides. With a stated x of -100 and width
    // 200, a pose from -103 to 102 sticks out 3 on the left and 2 on the right; if the height
    // fits, the gap is 3. It is negative when the pose lies inside on all sides.
    float boundsGap = std::max({json->x - box.x, json->y - box.y, box.x + box.width - (json->x + json->width),
                                box.y + box.height - (json->y + json->height)});
    float setupDiff = 0;
    auto va = Vertices(a), vb = Vertices(b);
    // Values are paired by index, which means something only for lists of equal length. Otherwise
    // the summary prints -1 as the setup difference.
    bool sameShape = va.size() == vb.size();
    for (size_t i = 0; sameShape && i < va.size(); ++i) setupDiff = std::max(setupDiff, std::abs(va[i] - vb[i]));
    std::printf(
        "%-24s %zu bones %zu slots %zu skins %zu/%zu animations; setup diff %.4f; setup %.1f,%.1f %.1fx%.1f "
        "vs stated %.1f,%.1f %.1fx%.1f (outside by %.2f)\n",
        name.c_str(), json->bones.size(), json->slotData.size(), json->skins.size(), json->animations.size(),
        binary->animations.size(), sameShape ? setupDiff : -1.0f, box.x, box.y, box.width, box.height, json->x, json->y,
        json->width, json->height, boundsGap);
    for (const auto& animation : json->animations) {
        const Animation* other = binary->FindAnimation(animation.name);
        if (!other) {
            std::printf("    %-28s only in the JSON\n", animation.name.c_str());
            continue;
        }
        float worst = 0, worstTime = 0;
        size_t shapeMismatch = 0;
        // New states for each animation, so no earlier track is mixed into the pose being
        // compared.
        AnimationState sa(json), sb(binary);
        sa.SetAnimation(0, animation, false);
        sb.SetAnimation(0, *other, false);
        // Mid-frame times keep clear of key times, where a rounding of the time would pick the other key.
        for (float t = 0.5f / 60; t <= animation.duration + 1e-4f; t += 1.0f / 60) {
            // The time is set directly on the track instead of advancing the state, so both sides
            // are sampled at exactly the same moment. An animation of 1 s gets 60 samples, from
            // 0.0083 to 0.9917; one of zero length gets none and reports 0.
            sa.Current(0)->trackTime = t;
            sb.Current(0)->trackTime = t;
            sa.Apply(a);
            sb.Apply(b);
            a.UpdateWorldTransform();
            b.UpdateWorldTransform();
            auto xa = Vertices(a), xb = Vertices(b);
            if (xa.size() != xb.size()) {
                ++shapeMismatch;
                continue;
            }
            for (size_t i = 0; i < xa.size(); ++i) {
                float d = std::abs(xa[i] - xb[i]);
                if (d > worst) worst = d, worstTime = t;
            }
        }
        std::printf("    %-28s %5.2fs  largest difference %.4f at %.3fs%s%s\n", animation.name.c_str(),
                    animation.duration, worst, worstTime, shapeMismatch ? "  (attachments differ at some times)" : "",
                    std::abs(animation.duration - other->duration) > 1e-4f ? "  (durations differ)" : "");
    }
    if (!pngFolder.empty()) RenderPoses(json, name, pngFolder);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [--png DIR]\n", argv[0]);
        return 2;
    }
    // Must exist before RenderPoses opens a window. It also removes the options Qt knows, such as
    // "-platform offscreen", from argc and argv, so the folder and --png are read after it.
    QGuiApplication app(argc, argv);
    fs::path root = argv[1], png;
    if (argc >= 4 && std::string(argv[2]) == "--png") png = argv[3];
    std::vector<fs::path> folders;
    // The walk yields what lies below the root, not the root itself.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps reports of two runs comparable.
    std::sort(folders.begin(), folders.end());
    bool ok = true;
    // Check stands left of && so that it still runs for the remaining folders after one has
    // failed.
    for (const auto& folder : folders) ok = Check(folder, png) && ok;
    return ok ? 0 : 1;
}
