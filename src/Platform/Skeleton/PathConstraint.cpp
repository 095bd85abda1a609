// Path constraints: bones placed and turned along a path attachment.
#include <algorithm>
#include <cmath>

#include "Platform/Skeleton/Angles.h"

namespace Platform::Skeleton {

using namespace Detail;

namespace {

// Places bones along a path and turns or stretches them to follow it. ApplyPath is the way in: it
// works out the space in front of each position, has WorldPositions turn the spaces into points
// with angles, then moves the bones one by one. WorldPositions runs in one of two ways, by the
// path's stored lengths or by measuring its curves in world space, and extends the path in a
// straight line past open ends. The working arrays live in the constraint and are filled again on
// each run, so their contents mean nothing between runs.
void AddBefore(float p, const float* temp, int i, float* out, int o) {
    float x1 = temp[i], y1 = temp[i + 1], dx = temp[i + 2] - x1, dy = temp[i + 3] - y1, r = std::atan2(dy, dx);
    // p is negative here, which puts the point behind the start: with points (0, 0) and (5, 0) and
    // p = -10 it lands at (-10, 0) with angle 0.
    out[o] = x1 + p * std::cos(r);
    out[o + 1] = y1 + p * std::sin(r);
    out[o + 2] = r;
}

// The counterpart of AddBefore at the far end: starts from the second point, and p is the distance
// beyond it.
void AddAfter(float p, const float* temp, int i, float* out, int o) {
    float x1 = temp[i + 2], y1 = temp[i + 3], dx = x1 - temp[i], dy = y1 - temp[i + 1], r = std::atan2(dy, dx);
    out[o] = x1 + p * std::cos(r);
    out[o + 1] = y1 + p * std::sin(r);
    out[o + 2] = r;
}

// Writes the point at fraction p of a cubic Bezier. Without tangents the angle in out[o + 2] is
// left as it was, except at the very start of the curve.
void AddCurve(float p, float x1, float y1, float cx1, float cy1, float cx2, float cy2, float x2, float y2, float* out,
              int o, bool tangents) {
    // NaN needs its own test because it compares false with everything; it is treated as the start
    // of the curve.
    if (p < kEpsilon || std::isnan(p)) {
        out[o] = x1;
        out[o + 1] = y1;
        out[o + 2] = std::atan2(cy1 - y1, cx1 - x1);
        return;
    }
    float tt = p * p, ttt = tt * p, u = 1 - p, uu = u * u, uuu = uu * u;
    // Together with uuu and ttt these are the weights of the four points. They add up to 1: at p =
    // 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    float ut = u * p, ut3 = ut * 3, uut3 = u * ut3, utt3 = ut3 * p;
    float x = x1 * uuu + cx1 * uut3 + cx2 * utt3 + x2 * ttt, y = y1 * uuu + cy1 * uut3 + cy2 * utt3 + y2 * ttt;
    out[o] = x;
    out[o + 1] = y;
    if (tangents) {
        // Further on, the angle runs from the point at p on the quadratic through the first three
        // points to the curve's point, which lies along the tangent. Near p = 0 those two points
        // almost meet, so the first control point gives the direction instead.
        if (p < 0.001f)
            out[o + 2] = std::atan2(cy1 - y1, cx1 - x1);
        else
            out[o + 2] = std::atan2(y - (y1 * uu + cy1 * ut * 2 + cy2 * tt), x - (x1 * uu + cx1 * ut * 2 + cx2 * tt));
    }
}

// Moves `curve` on to the first segment that ends at or beyond distance `p` (`ends` holds
// where each ends; `last` is the final one) and gives `p` as a fraction of that segment.
float ToSegment(float p, const float* ends, int& curve, int last) {
    // With ends 10 and 30, p = 15 moves curve to 1 and gives (15 - 10) / (30 - 10) = 0.25. The
    // search only goes forward, so a caller whose distance may drop must reset curve first. A
    // segment of no length gives 0 instead of dividing by zero.
    for (;; ++curve) {
        float length = ends[curve];
        if (p > length && curve < last) continue;
        if (curve == 0) return length > 0 ? p / length : 0;
        float prev = ends[curve - 1];
        return length > prev ? (p - prev) / (length - prev) : 0;
    }
}

// What a space is multiplied by on a path of `pathLength`.
float SpaceMultiplier(const PathData& data, float pathLength, int spacesCount) {
    if (data.spacingMode == SpacingMode::Percent) return pathLength;
    // Cancels the spacesCount that ApplyPath multiplied in. Bones of length 10 and 30 at spacing 1
    // on a path of 200 thus end up with spaces of 50 and 150.
    if (data.spacingMode == SpacingMode::Proportional) return pathLength / spacesCount;
    return 1;
}

// A distance along a closed path of `pathLength`, brought into its first lap.
float AroundClosedPath(float p, float pathLength) {
    // fmod keeps the sign of p, hence the second step: on a length of 100, 230 gives 30, and -30
    // stays -30 and then becomes 70.
    p = std::fmod(p, pathLength);
    return p < 0 ? p + pathLength : p;
}

// The factors of a curve's forward differences for steps of 1/4 and of 1/10 of it: three
// times the step, three times its square, and six times its cube.
struct CurveSteps {
    float step, squared, cubed;
};
constexpr CurveSteps kQuarterSteps{0.75f, 0.1875f, 0.09375f};
constexpr CurveSteps kTenthSteps{0.3f, 0.03f, 0.006f};

// The first, second and third forward differences of the curve from (x1, y1) to (x2, y2)
// with the control points (cx1, cy1) and (cx2, cy2), stepped as `steps` says.
void ForwardDifferences(float x1, float y1, float cx1, float cy1, float cx2, float cy2, float x2, float y2,
                        CurveSteps steps, float& dfx, float& dfy, float& ddfx, float& ddfy, float& dddfx,
                        float& dddfy) {
    float tmpx = (x1 - cx1 * 2 + cx2) * steps.squared;
    float tmpy = (y1 - cy1 * 2 + cy2) * steps.squared;
    dddfx = ((cx1 - cx2) * 3 - x1 + x2) * steps.cubed;
    dddfy = ((cy1 - cy2) * 3 - y1 + y2) * steps.cubed;
    ddfx = tmpx * 2 + dddfx;
    ddfy = tmpy * 2 + dddfy;
    // The first difference needs the cubic term once, while dddfx holds it six times over, hence
    // the factor of one sixth.
    dfx = (cx1 - x1) * steps.step + tmpx + dddfx * 0.16666667f;
    dfy = (cy1 - y1) * steps.step + tmpy + dddfy * 0.16666667f;
}

// Sets the space after each of the first `n` bones to `space(length, setupLength)` of its
// world length, or to `spacing` for a bone of no setup length, keeping the lengths for
// chain scale when `scale` is set. Gives the sum of the world lengths.
template <class Space>
float SpaceBones(PathConstraint& c, int n, bool scale, float spacing, Space space) {
    float* spaces = c.spaces.data();
    float sum = 0;
    // The index goes up inside the body: a bone's length is kept at its own index and its space at
    // the next. spaces therefore needs n + 1 entries, and spaces[0] is left alone.
    for (int i = 0; i < n;) {
        const Bone& bone = *c.bones[i];
        float setupLength = bone.data->length;
        // Such bones skip the callback, which may divide by setupLength, and add nothing to the
        // sum.
        if (setupLength < kEpsilon) {
            if (scale) c.lengths[i] = 0;
            spaces[++i] = spacing;
        } else {
            // (a, c) is the bone's x axis in the world, so its size scales the length: setup
            // length 10 with a = 0 and c = 2 gives 20.
            float x = setupLength * bone.a, y = setupLength * bone.c, length = std::sqrt(x * x + y * y);
            if (scale) c.lengths[i] = length;
            spaces[++i] = space(length, setupLength);
            sum += length;
        }
    }
    return sum;
}

// Positions (x, y, angle) along the path for each space.
float* WorldPositions(Skeleton& skeleton, PathConstraint& c, const Attachment& path, int spacesCount, bool tangents) {
    const Slot& target = *c.target;
    float position = c.position;
    float* spaces = c.spaces.data();
    // Three floats per space, and two more because ApplyPath reads x and y one position past a
    // bone's own, which in tangent mode goes past the last one.
    c.positions.resize(spacesCount * 3 + 2);
    float* out = c.positions.data();
    bool closed = path.closed;
    int verticesLength = path.worldVerticesLength, curveCount = verticesLength / 6, prevCurve = -1;
    const auto& data = *c.data;
    if (!path.constantSpeed) {
        const auto& lengths = path.lengths;
        // curveCount becomes the index of the last curve. An open path of 12 floats has two knots
        // with their handles, so one curve: 12 / 6 - 2 = 0.
        curveCount -= closed ? 1 : 2;
        if (curveCount < 0 || curveCount >= static_cast<int>(lengths.size())) return out;
        // The stored lengths are running totals, so the last one is the whole path, and ToSegment
        // can use them as segment ends.
        float pathLength = lengths[curveCount];
        if (data.positionMode == PositionMode::Percent) position *= pathLength;
        float multiplier = SpaceMultiplier(data, pathLength, spacesCount);
        c.world.resize(8);
        float* world = c.world.data();
        for (int i = 0, o = 0, curve = 0; i < spacesCount; ++i, o += 3) {
            float space = spaces[i] * multiplier;
            // Spaces add up along the path. ApplyPath leaves spaces[0] at 0, so the first point
            // lies at the constraint's position itself.
            position += space;
            float p = position;
            if (closed) {
                p = AroundClosedPath(p, pathLength);
                // Going round can bring the distance back to an earlier curve, so the search
                // starts over.
                curve = 0;
            } else if (p < 0) {
                // -2 and -3 say that world holds the points before the start or after the end. No
                // curve has such an index, so going on to a real curve loads its points afresh.
                if (prevCurve != -2) {
                    prevCurve = -2;
                    skeleton.ComputeWorldVertices(target, path, 2, 4, world, 0, 2);
                }
                AddBefore(p, world, 0, out, o);
                continue;
            } else if (p > pathLength) {
                if (prevCurve != -3) {
                    prevCurve = -3;
                    skeleton.ComputeWorldVertices(target, path, verticesLength - 6, 4, world, 0, 2);
                }
                AddAfter(p - pathLength, world, 0, out, o);
                continue;
            }
            p = ToSegment(p, lengths.data(), curve, curveCount);
            if (curve != prevCurve) {
                prevCurve = curve;
                // The closing curve wraps round the array: the last knot and its outgoing handle
                // come from the end, the first knot's incoming handle and the knot itself from the
                // start.
                if (closed && curve == curveCount) {
                    skeleton.ComputeWorldVertices(target, path, verticesLength - 4, 4, world, 0, 2);
                    skeleton.ComputeWorldVertices(target, path, 0, 4, world, 4, 2);
                } else {
                    // Skips the first knot's incoming handle; the eight floats are a knot, two
                    // handles and the next knot.
                    skeleton.ComputeWorldVertices(target, path, curve * 6 + 2, 8, world, 0, 2);
                }
            }
            // A space of almost nothing puts two points on one spot, where no direction can be
            // taken between them. ApplyPath then uses this angle, so it is asked for even without
            // tangents.
            AddCurve(p, world[0], world[1], world[2], world[3], world[4], world[5], world[6], world[7], out, o,
                     tangents || (i > 0 && space < kEpsilon));
        }
        return out;
    }

    if (closed) {
        // The first knot is repeated at the end so that the closing curve reads like the others:
        // 12 floats become 14, enough for two curves of six and the last knot.
        verticesLength += 2;
        c.world.resize(verticesLength);
        float* world = c.world.data();
        skeleton.ComputeWorldVertices(target, path, 2, verticesLength - 4, world, 0, 2);
        skeleton.ComputeWorldVertices(target, path, 0, 2, world, verticesLength - 4, 2);
        world[verticesLength - 2] = world[0];
        world[verticesLength - 1] = world[1];
    } else {
        // The outer handles at both ends of an open path shape no curve and are left out: 12
        // floats become 8, one curve.
        --curveCount;
        verticesLength -= 4;
        c.world.resize(std::max(verticesLength, 0));
        if (verticesLength > 0) skeleton.ComputeWorldVertices(target, path, 2, verticesLength, c.world.data(), 0, 2);
    }
    if (curveCount <= 0) return out;
    float* world = c.world.data();
    c.curves.resize(curveCount);
    float* curves = c.curves.data();
    float pathLength = 0;
    float x1 = world[0], y1 = world[1], cx1, cy1, cx2, cy2, x2, y2, dddfx, dddfy, ddfx, ddfy, dfx, dfy;
    for (int i = 0, w = 2; i < curveCount; ++i, w += 6) {
        cx1 = world[w], cy1 = world[w + 1], cx2 = world[w + 2], cy2 = world[w + 3], x2 = world[w + 4],
        y2 = world[w + 5];
        // The length of a curve is taken as the sum of four chords. Adding the second difference
        // to the first gives the next chord, and adding the third to the second prepares the one
        // after, so the order of these sums matters.
        ForwardDifferences(x1, y1, cx1, cy1, cx2, cy2, x2, y2, kQuarterSteps, dfx, dfy, ddfx, ddfy, dddfx, dddfy);
        pathLength += std::sqrt(dfx * dfx + dfy * dfy);
        dfx += ddfx, dfy += ddfy, ddfx += dddfx, ddfy += dddfy;
        pathLength += std::sqrt(dfx * dfx + dfy * dfy);
        dfx += ddfx, dfy += ddfy;
        pathLength += std::sqrt(dfx * dfx + dfy * dfy);
        dfx += ddfx + dddfx, dfy += ddfy + dddfy;
        pathLength += std::sqrt(dfx * dfx + dfy * dfy);
        // A running total, in the form ToSegment expects.
        curves[i] = pathLength;
        x1 = x2, y1 = y2;
    }
    if (data.positionMode == PositionMode::Percent) position *= pathLength;
    float multiplier = SpaceMultiplier(data, pathLength, spacesCount);
    float* segments = c.segments;
    float curveLength = 0;
    for (int i = 0, o = 0, curve = 0, segment = 0; i < spacesCount; ++i, o += 3) {
        float space = spaces[i] * multiplier;
        position += space;
        float p = position;
        if (closed) {
            p = AroundClosedPath(p, pathLength);
            curve = 0;
            segment = 0;
        } else if (p < 0) {
            AddBefore(p, world, 0, out, o);
            continue;
        } else if (p > pathLength) {
            AddAfter(p - pathLength, world, verticesLength - 4, out, o);
            continue;
        }
        p = ToSegment(p, curves, curve, curveCount - 1);
        // The ten chords are measured again only when the curve changes; points that fall on the
        // same curve share them.
        if (curve != prevCurve) {
            prevCurve = curve;
            int ii = curve * 6;
            x1 = world[ii], y1 = world[ii + 1], cx1 = world[ii + 2], cy1 = world[ii + 3], cx2 = world[ii + 4],
            cy2 = world[ii + 5], x2 = world[ii + 6], y2 = world[ii + 7];
            ForwardDifferences(x1, y1, cx1, cy1, cx2, cy2, x2, y2, kTenthSteps, dfx, dfy, ddfx, ddfy, dddfx, dddfy);
            curveLength = std::sqrt(dfx * dfx + dfy * dfy);
            // segments holds running totals within this curve, so its last entry equals
            // curveLength.
            segments[0] = curveLength;
            for (ii = 1; ii < 8; ++ii) {
                dfx += ddfx, dfy += ddfy, ddfx += dddfx, ddfy += dddfy;
                curveLength += std::sqrt(dfx * dfx + dfy * dfy);
                segments[ii] = curveLength;
            }
            dfx += ddfx, dfy += ddfy;
            curveLength += std::sqrt(dfx * dfx + dfy * dfy);
            segments[8] = curveLength;
            dfx += ddfx + dddfx, dfy += ddfy + dddfy;
            curveLength += std::sqrt(dfx * dfx + dfy * dfy);
            segments[9] = curveLength;
            segment = 0;
        }
        // Turns the fraction of the curve back into a distance, now by the finer measure of ten
        // chords instead of four.
        p *= curveLength;
        for (;; ++segment) {
            float length = segments[segment];
            if (p > length && segment < 9) continue;
            if (segment == 0) {
                p = length > 0 ? p / length : 0;
            } else {
                float prev = segments[segment - 1];
                // p becomes the chord's index plus the part of it covered. Half way through chord
                // 3 gives 3.5, and a tenth of that, 0.35, is the curve parameter, which keeps the
                // spacing even where the curve's own speed varies.
                p = length > prev ? segment + (p - prev) / (length - prev) : segment;
            }
            break;
        }
        AddCurve(p * 0.1f, x1, y1, cx1, cy1, cx2, cy2, x2, y2, out, o, tangents || (i > 0 && space < kEpsilon));
    }
    return out;
}

}  // namespace

void ApplyPath(Skeleton& skeleton, PathConstraint& c) {
    const Attachment* path = c.target->attachment;
    if (!path || path->kind != AttachmentKind::Path || path->worldVerticesLength < 6) return;
    // Chain scale is also mixed by mixRotate, so with these three at zero no bone would change.
    if (c.mixRotate == 0 && c.mixX == 0 && c.mixY == 0) return;
    const auto& data = *c.data;
    bool tangents = data.rotateMode == RotateMode::Tangent, scale = data.rotateMode == RotateMode::ChainScale;
    // Tangent mode takes the angle at a bone's own point; the other modes aim a bone at the
    // following point and need one more.
    int boneCount = static_cast<int>(c.bones.size()), spacesCount = tangents ? boneCount : boneCount + 1;
    c.spaces.assign(spacesCount, 0.0f);
    c.lengths.assign(scale ? boneCount : 0, 0.0f);
    float* spaces = c.spaces.data();
    float spacing = c.spacing;
    switch (data.spacingMode) {
        case SpacingMode::Percent:
            // The spaces here do not depend on bone lengths, so the lengths are worked out only
            // for chain scale.
            if (scale) {
                for (int i = 0; i < spacesCount - 1; ++i) {
                    const Bone& bone = *c.bones[i];
                    float x = bone.data->length * bone.a, y = bone.data->length * bone.c;
                    c.lengths[i] = std::sqrt(x * x + y * y);
                }
            }
            for (int i = 1; i < spacesCount; ++i) spaces[i] = spacing;
            break;
        case SpacingMode::Proportional: {
            float sum = SpaceBones(c, spacesCount - 1, scale, spacing, [](float length, float setupLength) {
                (void)setupLength;
                return length;
            });
            // Makes the spaces shares of the total length. If no bone has a length they keep the
            // plain spacing, and the division by zero is avoided.
            if (sum > 0) {
                sum = spacesCount / sum * spacing;
                for (int i = 1; i < spacesCount; ++i) spaces[i] *= sum;
            }
            break;
        }
        default: {
            bool lengthSpacing = data.spacingMode == SpacingMode::Length;
            SpaceBones(c, spacesCount - 1, scale, spacing, [&](float length, float setupLength) {
                // With setup length 100, spacing 10 and world length 200, Length gives 110 * 200 /
                // 100 = 220 and Fixed gives 10 * 200 / 100 = 20.
                return (lengthSpacing ? setupLength + spacing : spacing) * length / setupLength;
            });
        }
    }
    float* positions = WorldPositions(skeleton, c, *path, spacesCount, tangents);
    float boneX = positions[0], boneY = positions[1], offsetRotation = data.offsetRotation;
    bool tip;
    if (offsetRotation == 0) {
        tip = data.rotateMode == RotateMode::Chain;
    } else {
        tip = false;
        const Bone& p = *c.target->bone;
        // A mirrored target bone has a negative determinant, which turns the offset the other way;
        // the degrees become radians in the same step.
        offsetRotation *= p.a * p.d - p.b * p.c > 0 ? kDegRad : -kDegRad;
    }
    // p points at the following position, so positions[p - 1] is the angle at this bone's own
    // point and positions[p + 2] the angle at the next.
    for (int i = 0, p = 3; i < boneCount; ++i, p += 3) {
        Bone& bone = *c.bones[i];
        bone.worldX += (boneX - bone.worldX) * c.mixX;
        bone.worldY += (boneY - bone.worldY) * c.mixY;
        float x = positions[p], y = positions[p + 1], dx = x - boneX, dy = y - boneY;
        if (scale) {
            float length = c.lengths[i];
            if (length >= kEpsilon) {
                // Stretches the bone to reach the next point: distance 15 at length 10 and mix 0.5
                // gives (1.5 - 1) * 0.5 + 1 = 1.25. Only a and c change, so the bone's width
                // stays.
                float s = (std::sqrt(dx * dx + dy * dy) / length - 1) * c.mixRotate + 1;
                bone.a *= s;
                bone.c *= s;
            }
        }
        boneX = x;
        boneY = y;
        if (c.mixRotate > 0) {
            float a = bone.a, cc = bone.c, r;
            if (tangents)
                r = positions[p - 1];
            else if (spaces[i + 1] < kEpsilon)
                r = positions[p + 2];
            else
                r = std::atan2(dy, dx);
            // r was a world angle and becomes the turn still needed from where the bone points
            // now.
            r -= std::atan2(cc, a);
            if (tip) {
                float cos = std::cos(r), sin = std::sin(r), length = bone.data->length;
                // Moves the next bone's place from the path point to this bone's tip. At full mix
                // a bone 10 long with its next point 12 away puts the next bone at 10, so the
                // chain stays joined.
                boneX += (length * (cos * a - sin * cc) - dx) * c.mixRotate;
                boneY += (length * (sin * a + cos * cc) - dy) * c.mixRotate;
            } else {
                r += offsetRotation;
            }
            // A whole extra turn makes no difference at mix 1 but does at 0.5, so the angle is
            // wrapped before it is mixed.
            RotateWorld(bone, Wrap(r) * c.mixRotate);
        }
        // Needed without any rotation too, since the position was already changed above.
        bone.UpdateAppliedTransform();
    }
}

}  // namespace Platform::Skeleton
