#pragma once
// Turns a posed skeleton into textured, coloured triangles, batched by atlas page
// and blend mode in draw order, with clipping attachments applied. The buffers
// are kept between frames, so a pose of the same shape allocates nothing.
#include <cstdint>
#include <vector>

#include "Platform/Skeleton/Skeleton.h"

namespace Platform::Skeleton {

struct DrawVertex {
    float x, y;  // skeleton space, y up
    float u, v;
    /// Premultiplied colour, bytes r, g, b, a in memory order. Additive slots carry alpha 0,
    /// so one premultiplied blend serves normal and additive alike.
    uint8_t r, g, b, a;
};

struct DrawBatch {
    int page;
    BlendMode blend;
    int firstIndex;
    int indexCount;
};

class Geometry {
public:
    /// Rebuilds the triangles of `skeleton`'s current world pose, every colour times `alpha`.
    void Build(const Skeleton& skeleton, float alpha = 1);

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawBatch> batches;

private:
    void AddTriangles(const float* xy, const float* uv, int vertexCount, const unsigned short* triangles,
                      int triangleIndices, int page, BlendMode blend, const uint8_t* color);
    void SetClip(const Skeleton& skeleton, const Slot& slot);
    void ClipTriangle(const float* xy, const float* uv, const int* corners);

    std::vector<float> world_, uvScratch_;
    // Clipping: the clip polygon as convex pieces (triangles of its ear cut), and the slot that ends it.
    std::vector<float> clipPolygon_, clipTriangles_;
    std::vector<int> cut_, cutScratch_;
    std::vector<float> polyA_, polyB_;
    const Attachment* clip_ = nullptr;
    int clipEnd_ = -1;
    // Triangles of the current attachment after clipping, before they join the batch.
    std::vector<float> clippedXY_, clippedUV_;
};

/// Splits a simple polygon (x,y pairs, either winding) into triangles; appends index triples to `out`.
/// `scratch` is working space, kept by callers that cut every frame.
void Triangulate(const float* polygon, int vertexCount, std::vector<int>& out, std::vector<int>& scratch);

}  // namespace Platform::Skeleton
