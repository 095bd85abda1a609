/*
 * Flattens a posed skeleton into vertices, indices and batches. Build walks the slots in draw
 * order, computes world positions and premultiplied colours, and passes each region or mesh to
 * AddTriangles. A clipping attachment on the way sets a clip polygon, cut into triangles, and
 * later triangles are cut against it until its end slot has been drawn. The scratch vectors are
 * members so that their capacity is reused from one call to the next.
 */
#include "Platform/Skeleton/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Platform::Skeleton {
namespace {

constexpr unsigned short kQuad[6] = {0, 1, 2, 2, 3, 0};

// Rounds to nearest and caps at 255: 0.5 gives 127.5 + 0.5, so 128.
uint8_t Byte(float value) {
    if (!(value > 0)) return 0;  // NaN from a broken file reads as nothing
    return static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f);
}

// Twice the signed area of triangle a, b, c: positive when c lies to the left of the line from a
// to b, with y up, and zero when the three are in line.
float Cross(float ax, float ay, float bx, float by, float cx, float cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

}  // namespace

// Ear clipping: repeatedly cuts off a convex corner whose triangle holds no other remaining
// vertex. Triples of vertex indices are appended to `out`, which is not cleared here; `remaining`
// is scratch. For the square (0,0), (1,0), (1,1), (0,1) corner 0 is cut first as 3,0,1, and 1,2,3
// is left as the last triangle.
void Triangulate(const float* polygon, int vertexCount, std::vector<int>& out, std::vector<int>& remaining) {
    if (vertexCount < 3) return;
    remaining.resize(vertexCount);
    for (int i = 0; i < vertexCount; ++i) remaining[i] = i;
    float area = 0;
    for (int i = 0; i < vertexCount; ++i) {
        int j = (i + 1) % vertexCount;
        area += polygon[i * 2] * polygon[j * 2 + 1] - polygon[j * 2] * polygon[i * 2 + 1];
    }
    // The sign of the shoelace sum gives the polygon's direction; multiplying by it lets the tests
    // below treat clockwise input as counter-clockwise.
    float winding = area >= 0 ? 1.0f : -1.0f;
    auto at = [&](int index, int axis) { return polygon[remaining[index] * 2 + axis]; };
    // A backstop only: each round removes a vertex or leaves the loop.
    int guard = vertexCount * vertexCount;
    while (remaining.size() > 3 && guard-- > 0) {
        int n = static_cast<int>(remaining.size());
        bool cut = false;
        for (int i = 0; i < n; ++i) {
            int p = (i + n - 1) % n, q = (i + 1) % n;
            float ax = at(p, 0), ay = at(p, 1), bx = at(i, 0), by = at(i, 1), cx = at(q, 0), cy = at(q, 1);
            // Reflex corners and corners in a straight line are no ears.
            if (Cross(ax, ay, bx, by, cx, cy) * winding <= 0) continue;
            bool inside = false;
            for (int k = 0; k < n && !inside; ++k) {
                if (k == p || k == i || k == q) continue;
                float px = at(k, 0), py = at(k, 1);
                // A point on the triangle's border counts as inside, so a duplicate of one of its
                // corners blocks the cut too.
                inside = Cross(ax, ay, bx, by, px, py) * winding >= 0 && Cross(bx, by, cx, cy, px, py) * winding >= 0 &&
                         Cross(cx, cy, ax, ay, px, py) * winding >= 0;
            }
            if (inside) continue;
            out.insert(out.end(), {remaining[p], remaining[i], remaining[q]});
            remaining.erase(remaining.begin() + i);
            cut = true;
            break;
        }
        if (!cut) break;  // degenerate: what is left cannot be cut cleanly
    }
    if (remaining.size() == 3) out.insert(out.end(), {remaining[0], remaining[1], remaining[2]});
}

void Geometry::Build(const Skeleton& skeleton, float alpha) {
    vertices.clear();
    indices.clear();
    batches.clear();
    // Ends a clip left open by the previous call, which would otherwise cut the first slots of
    // this one.
    clip_ = nullptr;
    clipEnd_ = -1;
    const auto& slots = skeleton.Slots();
    const Color& sc = skeleton.color;
    for (int index : skeleton.DrawOrder()) {
        const Slot& slot = slots[index];
        const Attachment* a = slot.attachment;
        if (a && slot.bone->active) {
            if (a->kind == AttachmentKind::Clipping) {
                SetClip(skeleton, slot);
            } else if ((a->kind == AttachmentKind::Region || a->kind == AttachmentKind::Mesh) && a->region) {
                const AtlasRegion* region = a->region;
                // A sequence index out of range falls back to the attachment's own region.
                if (a->sequence && slot.sequenceIndex >= 0 &&
                    slot.sequenceIndex < static_cast<int>(a->sequence->regions.size())) {
                    region = a->sequence->regions[slot.sequenceIndex];
                }
                if (region) {
                    float r = sc.r * slot.color.r * a->color.r, g = sc.g * slot.color.g * a->color.g;
                    float b = sc.b * slot.color.b * a->color.b;
                    float al = sc.a * slot.color.a * a->color.a * alpha;
                    // Colours are premultiplied here, after all alphas are combined: red 1 at
                    // alpha 0.5 is stored as 128. Additive slots store alpha 0, so blending keeps
                    // the whole destination.
                    uint8_t color[4] = {Byte(r * al), Byte(g * al), Byte(b * al),
                                        slot.data->blend == BlendMode::Additive ? uint8_t(0) : Byte(al)};
                    if (al > 0) {
                        if (a->kind == AttachmentKind::Region) {
                            world_.resize(8);
                            for (int i = 0; i < 8; i += 2) {
                                slot.bone->LocalToWorld(a->offset[i], a->offset[i + 1], world_[i], world_[i + 1]);
                            }
                            const float* uvs = a->uvs;
                            // The stored coordinates belong to the attachment's own region;
                            // another frame of the sequence lies elsewhere in the atlas and needs
                            // its own.
                            if (region != a->region) {
                                uvScratch_.resize(8);
                                a->UpdateRegion(region, uvScratch_.data());
                                uvs = uvScratch_.data();
                            }
                            AddTriangles(world_.data(), uvs, 4, kQuad, 6, region->page, slot.data->blend, color);
                        } else {
                            // worldVerticesLength counts floats, two per vertex, hence the halving
                            // when it is passed on as a vertex count.
                            world_.resize(a->worldVerticesLength);
                            skeleton.ComputeWorldVertices(slot, *a, 0, a->worldVerticesLength, world_.data(), 0, 2);
                            const float* uvs = a->meshUVs.data();
                            if (region != a->region) {
                                uvScratch_.resize(a->regionUVs.size());
                                a->UpdateRegion(region, uvScratch_.data());
                                uvs = uvScratch_.data();
                            }
                            AddTriangles(world_.data(), uvs, a->worldVerticesLength / 2, a->triangles.data(),
                                         static_cast<int>(a->triangles.size()), region->page, slot.data->blend, color);
                        }
                    }
                }
            }
        }
        // Tested after drawing, so the end slot is itself clipped, and outside the attachment
        // test, so an empty or inactive end slot still ends the clip. An end slot of -1 matches no
        // slot, and the clip then lasts until another replaces it or the walk ends.
        if (clip_ && index == clipEnd_) clip_ = nullptr;
    }
}

// Replaces any clip in force. A polygon of fewer than three vertices leaves clipping off.
void Geometry::SetClip(const Skeleton& skeleton, const Slot& slot) {
    const Attachment& a = *slot.attachment;
    clip_ = nullptr;
    int count = a.worldVerticesLength / 2;
    if (count < 3) return;
    clipPolygon_.resize(a.worldVerticesLength);
    skeleton.ComputeWorldVertices(slot, a, 0, a.worldVerticesLength, clipPolygon_.data(), 0, 2);
    auto& cut = cut_;
    cut.clear();
    Triangulate(clipPolygon_.data(), count, cut, cutScratch_);
    clipTriangles_.clear();
    for (size_t i = 0; i + 2 < cut.size(); i += 3) {
        // Pieces are kept counter-clockwise so that one inside test serves them all.
        int p[3] = {cut[i], cut[i + 1], cut[i + 2]};
        const float* c = clipPolygon_.data();
        // Swapping two corners reverses a clockwise piece. ClipTriangle relies on this, as it
        // keeps what lies left of each edge.
        if (Cross(c[p[0] * 2], c[p[0] * 2 + 1], c[p[1] * 2], c[p[1] * 2 + 1], c[p[2] * 2], c[p[2] * 2 + 1]) < 0)
            std::swap(p[1], p[2]);
        for (int k : p) clipTriangles_.insert(clipTriangles_.end(), {c[k * 2], c[k * 2 + 1]});
    }
    // Set even when no piece came out of the polygon; everything up to the end slot is then cut
    // away.
    clip_ = &a;
    clipEnd_ = a.endSlot;
}

// Appends to the clipped lists whatever part of the triangle lies in each piece. A triangle that
// spans several pieces yields separate parts, which together cover the visible area.
void Geometry::ClipTriangle(const float* xy, const float* uv, const int* corners) {
    // Sutherland-Hodgman against each convex piece; each vertex carries x, y, u, v.
    for (size_t piece = 0; piece + 5 < clipTriangles_.size(); piece += 6) {
        polyA_.clear();
        for (int k = 0; k < 3; ++k) {
            int c = corners[k];
            polyA_.insert(polyA_.end(), {xy[c * 2], xy[c * 2 + 1], uv[c * 2], uv[c * 2 + 1]});
        }
        const float* edge = &clipTriangles_[piece];
        for (int e = 0; e < 3 && !polyA_.empty(); ++e) {
            float ex = edge[e * 2], ey = edge[e * 2 + 1];
            float fx = edge[((e + 1) % 3) * 2], fy = edge[((e + 1) % 3) * 2 + 1];
            polyB_.clear();
            size_t n = polyA_.size() / 4;
            for (size_t i = 0; i < n; ++i) {
                const float* p = &polyA_[i * 4];
                const float* q = &polyA_[((i + 1) % n) * 4];
                // Both values are proportional to the distance from the edge's line, positive on
                // the inner side.
                float sp = Cross(ex, ey, fx, fy, p[0], p[1]), sq = Cross(ex, ey, fx, fy, q[0], q[1]);
                if (sp >= 0) polyB_.insert(polyB_.end(), p, p + 4);
                if ((sp >= 0) != (sq >= 0)) {
                    // The signs differ here, so the divisor is not zero. With sp = 3 and sq = -1,
                    // t is 0.75: the crossing lies three quarters of the way from p to q, and
                    // texture coordinates are interpolated along with the position.
                    float t = sp / (sp - sq);
                    for (int k = 0; k < 4; ++k) polyB_.push_back(p[k] + (q[k] - p[k]) * t);
                }
            }
            // The result of one edge is the input of the next.
            std::swap(polyA_, polyB_);
        }
        size_t n = polyA_.size() / 4;
        // What remains is convex, so a fan from corner 0 covers it: five corners give three
        // triangles. Fewer than three corners give none.
        for (size_t i = 1; i + 1 < n; ++i) {
            for (size_t k : {size_t(0), i, i + 1}) {
                clippedXY_.insert(clippedXY_.end(), {polyA_[k * 4], polyA_[k * 4 + 1]});
                clippedUV_.insert(clippedUV_.end(), {polyA_[k * 4 + 2], polyA_[k * 4 + 3]});
            }
        }
    }
}

void Geometry::AddTriangles(const float* xy, const float* uv, int vertexCount, const unsigned short* triangles,
                            int triangleIndices, int page, BlendMode blend, const uint8_t* color) {
    // Only neighbours in draw order are merged; joining a later match to an earlier batch would
    // change the stacking.
    if (batches.empty() || batches.back().page != page || batches.back().blend != blend) {
        batches.push_back({page, blend, static_cast<int>(indices.size()), 0});
    }
    // Taken before anything is appended, since the triangle indices count from the attachment's
    // own first vertex.
    auto base = static_cast<uint32_t>(vertices.size());
    if (!clip_) {
        for (int i = 0; i < vertexCount; ++i) {
            vertices.push_back(
                {xy[i * 2], xy[i * 2 + 1], uv[i * 2], uv[i * 2 + 1], color[0], color[1], color[2], color[3]});
        }
        for (int i = 0; i < triangleIndices; ++i) indices.push_back(base + triangles[i]);
        batches.back().indexCount += triangleIndices;
        return;
    }
    // Clipped triangles share no vertices: each corner is written out and the indices simply count
    // up.
    clippedXY_.clear();
    clippedUV_.clear();
    for (int i = 0; i + 2 < triangleIndices; i += 3) {
        int corners[3] = {triangles[i], triangles[i + 1], triangles[i + 2]};
        ClipTriangle(xy, uv, corners);
    }
    size_t n = clippedXY_.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        vertices.push_back({clippedXY_[i * 2], clippedXY_[i * 2 + 1], clippedUV_[i * 2], clippedUV_[i * 2 + 1],
                            color[0], color[1], color[2], color[3]});
        indices.push_back(base + static_cast<uint32_t>(i));
    }
    // Can add zero when the clip removes everything, so a batch may stay empty.
    batches.back().indexCount += static_cast<int>(n);
}

}  // namespace Platform::Skeleton
