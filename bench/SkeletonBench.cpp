// Posing a 70-bone skeleton whose slots hold meshes weighted to two bones each:
// one frame is the animation step, the world transform and the mesh vertices.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "Platform/Skeleton/AnimationState.h"
#include "Platform/Skeleton/Geometry.h"
#include "Platform/Skeleton/Skeleton.h"

// Counting replaces the global allocator; GCC sees free() meet new across the inlined pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Counts calls to the replaced operator new below, from any thread. Frees are not subtracted, so a
// reader takes the difference between two loads. Relaxed order is enough, as the number guards no
// other data.
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken here for a full heap, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Platform::Skeleton;

constexpr int kBones = 70;

// Builds the skeleton as JSON text in one pass per section, then joins the sections at the end.
std::string Skeleton70() {
    std::string bones = R"({"name":"root"})", slots, skin, rotate;
    for (int i = 1; i < kBones; ++i) {
        // The bones form one chain: b1 hangs from root, b5 from b4. With root at index 0, bone
        // "bN" has index N, which the mesh weights below rely on.
        std::string parent = i == 1 ? "root" : "b" + std::to_string(i - 1);
        bones += R"(,{"name":"b)" + std::to_string(i) + R"(","parent":")" + parent +
                 R"(","length":20,"x":20,"rotation":)" + std::to_string(i % 7) + "}";
    }
    // A 4x4 grid mesh per bone, weighted between the bone and its parent.
    for (int i = 2; i < kBones; ++i) {
        std::string name = "m" + std::to_string(i);
        if (!slots.empty()) slots += ",", skin += ",";
        slots += R"({"name":")" + name + R"(","bone":"b)" + std::to_string(i) + R"(","attachment":")" + name + R"("})";
        std::string uvs, vertices, triangles;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                if (!uvs.empty()) uvs += ",", vertices += ",";
                uvs += std::to_string(x / 3.0) + "," + std::to_string(y / 3.0);
                float w = x / 3.0f;
                // One weighted vertex: the bone count, then index, x, y and weight for each bone.
                // The 20 taken off x is the bone's offset from its parent. For x = 2, y = 1 the
                // parent gets 14, 5 at weight 1/3 and the bone -6, 5 at 2/3.
                vertices += "2," + std::to_string(i - 1) + "," + std::to_string(x * 7) + "," + std::to_string(y * 5) +
                            "," + std::to_string(1 - w) + "," + std::to_string(i) + "," + std::to_string(x * 7 - 20) +
                            "," + std::to_string(y * 5) + "," + std::to_string(w);
            }
        }
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // The cell's first corner in a row of four vertices. For x = 1, y = 1 it is 5,
                // giving triangles 5, 6, 9 and 6, 10, 9.
                int a = y * 4 + x;
                if (!triangles.empty()) triangles += ",";
                triangles += std::to_string(a) + "," + std::to_string(a + 1) + "," + std::to_string(a + 4) + "," +
                             std::to_string(a + 1) + "," + std::to_string(a + 5) + "," + std::to_string(a + 4);
            }
        }
        // Keyed by slot, then by attachment; both carry the same name. Every mesh has the path
        // "m", the one region of the atlas in PoseFrame.
        skin += R"(")" + name + R"(":{")" + name + R"(":{"type":"mesh","path":"m","uvs":[)" + uvs +
                R"(],"triangles":[)" + triangles + R"(],"vertices":[)" + vertices + R"(],"hull":12}})";
    }
    for (int i = 1; i < kBones; ++i) {
        if (!rotate.empty()) rotate += ",";
        // Ends at the value it starts from, so the looped animation has no jump.
        rotate += R"("b)" + std::to_string(i) +
                  R"(":{"rotate":[{"value":0,"curve":[0.3,0,0.7,10]},{"time":0.5,"value":10},{"time":1,"value":0}]})";
    }
    return R"({"skeleton":{"spine":"4.1.20"},"bones":[)" + bones + R"(],"slots":[)" + slots +
           R"(],"skins":[{"name":"default","attachments":{)" + skin + R"(}}],"animations":{"wave":{"bones":{)" +
           rotate + "}}}}";
}

void PoseFrame(benchmark::State& state) {
    Atlas atlas = Atlas::Parse("page.png\nsize: 64, 64\nm\nbounds: 0, 0, 64, 64\n", "bench.atlas");
    auto data = ReadSkeletonData(Skeleton70(), false, std::make_shared<Atlas>(atlas), "bench.json");
    Skeleton skeleton(data);
    AnimationState animation(data);
    animation.SetAnimation(0, "wave", true);
    Geometry geometry;
    // One frame first, so that every buffer has its size.
    animation.Update(1 / 60.0f);
    animation.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    geometry.Build(skeleton);
    // Read after the warm-up frame, so parsing and first-time growth stay out of allocs/frame.
    long before = allocations.load();
    for (auto _ : state) {
        // A fixed step, so the poses do not depend on the machine's speed. Each call uses the
        // result of the one before: time, bone pose, world transforms, vertices.
        animation.Update(1 / 60.0f);
        animation.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        geometry.Build(skeleton);
        benchmark::DoNotOptimize(geometry.vertices.data());
    }
    state.counters["bones"] = static_cast<double>(skeleton.Bones().size());
    state.counters["vertices"] = static_cast<double>(geometry.vertices.size());
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(PoseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
