#include <gtest/gtest.h>

#include <cmath>

#include "Fixtures.h"
#include "Platform/Skeleton/Geometry.h"

namespace {

using namespace Testing::Skeleton;

float Area(const Geometry& g, const DrawBatch& batch) {
    float area = 0;
    for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
        const auto &a = g.vertices[g.indices[i]], &b = g.vertices[g.indices[i + 1]], &c = g.vertices[g.indices[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

// A 16x16 square centred on the origin, then one with additive blending, both
// clipped by the L-shaped (concave) clip before them, which ends at the first square.
constexpr const char* kClipped = R"({"skeleton":{"spine":"4.1.0"},"bones":[{"name":"root"}],
    "slots":[{"name":"clip","bone":"root","attachment":"c"},
             {"name":"square","bone":"root","attachment":"a","color":"ff000080"},
             {"name":"glow","bone":"root","attachment":"b","blend":"additive"}],
    "skins":[{"name":"default","attachments":{
        "clip":{"c":{"type":"clipping","end":"square","vertexCount":6,"vertices":[-8,-8,8,-8,8,0,0,0,0,8,-8,8]}},
        "square":{"a":{"width":16,"height":16}},
        "glow":{"b":{"width":16,"height":16}}}}]})";

TEST(Geometry, ClipsUpToItsEndSlotAndBatchesByBlend) {
    Posed posed(FromJson(kClipped));
    Geometry geometry;
    geometry.Build(posed.skeleton, 0.5f);
    ASSERT_EQ(geometry.batches.size(), 2u);
    // Three quarters of the square survive the L; the glow after the end slot is whole.
    EXPECT_NEAR(Area(geometry, geometry.batches[0]), 192, 1e-2);
    EXPECT_EQ(geometry.batches[1].blend, BlendMode::Additive);
    EXPECT_NEAR(Area(geometry, geometry.batches[1]), 256, 1e-2);
    for (int i = 0; i < geometry.batches[0].indexCount; ++i) {
        const auto& v = geometry.vertices[geometry.indices[i]];
        EXPECT_FALSE(v.x > 1e-4f && v.y > 1e-4f) << v.x << "," << v.y;  // nothing in the cut-out quarter
        // Texture coordinates stay on the square's region: u = (x + 8) / 64 on the 64-pixel page.
        EXPECT_NEAR(v.u, (v.x + 8) / 64, 1e-4);
    }
    // Premultiplied: red at alpha 0.5 * 0.5 gives 64 of 255; additive keeps its colour and drops its alpha.
    const auto& red = geometry.vertices[geometry.indices[0]];
    EXPECT_EQ(red.r, 64);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(red.a, 64);
    const auto& glow = geometry.vertices[geometry.indices[geometry.batches[1].firstIndex]];
    EXPECT_EQ(glow.r, 128);
    EXPECT_EQ(glow.a, 0);
}

TEST(Geometry, TriangulatesConcavePolygonsIntoTheirArea) {
    const float l[] = {-8, -8, 8, -8, 8, 0, 0, 0, 0, 8, -8, 8};
    std::vector<int> triangles, scratch;
    Triangulate(l, 6, triangles, scratch);
    ASSERT_EQ(triangles.size(), 12u);
    float area = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const float *a = &l[triangles[i] * 2], *b = &l[triangles[i + 1] * 2], *c = &l[triangles[i + 2] * 2];
        area += std::abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])) / 2;
    }
    EXPECT_NEAR(area, 192, 1e-3);
}

}  // namespace
