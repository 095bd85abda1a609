// The constraint solvers: inverse kinematics for one or two bones, transform
// constraints in world or local space, and bones following a path.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Skeleton/Skeleton.h"

namespace Platform::Skeleton {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPi2 = kPi * 2;
constexpr float kDegRad = kPi / 180;
constexpr float kRadDeg = 180 / kPi;
// Spacings and bone lengths below this count as zero in the path code, which keeps them from being
// used as divisors.
constexpr float kEpsilon = 0.00001f;

// Corrects by a single turn, which is enough for the difference of two atan2 results. A value
// beyond three pi in size would still be out of range afterwards.
float Wrap(float r) {
    if (r > kPi) return r - kPi2;
    if (r < -kPi) return r + kPi2;
    return r;
}

// Removes any number of turns at once and yields a value above -180 and up to 180. For 270,
// ceil(0.75 - 0.5) is 1, so the result is -90.
float WrapDegrees(float r) { return r - std::ceil(r / 360 - 0.5f) * 360; }

// Turns both axis columns, (a, c) and (b, d), and leaves the world position alone. The applied
// local values no longer match the matrix after this, so callers finish with
// UpdateAppliedTransform.
void RotateWorld(Bone& bone, float r) {
    float cos = std::cos(r), sin = std::sin(r);
    float a = bone.a, b = bone.b, c = bone.c, d = bone.d;
    bone.a = cos * a - sin * c;
    bone.b = cos * b - sin * d;
    bone.c = sin * a + cos * c;
    bone.d = sin * b + cos * d;
}

// Brings the target into the parent's space, takes the angle to it and applies the alpha share of
// the turn still needed. The bone must have a parent, since its matrix is read without a check.
void SolveOne(Bone& bone, float targetX, float targetY, bool compress, bool stretch, bool uniform, float alpha) {
    Bone* p = bone.parent;
    float pa = p->a, pb = p->b, pc = p->c, pd = p->d;
    // Starting from the negated current angle makes the final sum a difference that alpha can
    // scale. With rotation 30, no shear, a target at 90 degrees and alpha 0.5, the difference is
    // 60 and the bone ends at 60.
    float rotationIk = -bone.ashearX - bone.arotation, tx, ty;
    switch (bone.inherit) {
        // The offset is taken directly in world axes here, without undoing the parent's matrix.
        case Inherit::OnlyTranslation:
            tx = targetX - bone.worldX;
            ty = targetY - bone.worldY;
            break;
        // Replaces the parent's y axis by one at right angles to its x axis, which removes
        // reflection and shear. With pa 2, pd -3 and pb, pc 0, s is 1.5 and pd becomes 3. The
        // parent's angle is then added back to the rotation.
        case Inherit::NoRotationOrReflection: {
            float s = std::abs(pa * pd - pb * pc) / std::max(0.0001f, pa * pa + pc * pc);
            pb = -pc * s;
            pd = pa * s;
            rotationIk += std::atan2(pc, pa) * kRadDeg;
            // The inversion below has to run with the adjusted pb and pd.
            [[fallthrough]];
        }
        default: {
            float x = targetX - p->worldX, y = targetY - p->worldY;
            float d = pa * pd - pb * pc;
            // A parent matrix squashed flat has no inverse. A zero offset makes the atan2 below
            // return 0 instead of dividing by almost nothing.
            if (std::abs(d) <= 0.0001f) {
                tx = 0;
                ty = 0;
            } else {
                tx = (x * pd - y * pb) / d - bone.ax;
                ty = (y * pa - x * pc) / d - bone.ay;
            }
        }
    }
    rotationIk += std::atan2(ty, tx) * kRadDeg;
    // With a negative x scale the bone extends against its x axis, so half a turn more points it
    // at the target.
    if (bone.ascaleX < 0) rotationIk += 180;
    // Takes the shorter way round, which matters once alpha applies only part of the turn: 200
    // becomes -160.
    if (rotationIk > 180)
        rotationIk -= 360;
    else if (rotationIk < -180)
        rotationIk += 360;
    float sx = bone.ascaleX, sy = bone.ascaleY;
    if (compress || stretch) {
        // Only the length comparison below uses this world offset, because the angle has already
        // been taken from the local one.
        if (bone.inherit == Inherit::NoScale || bone.inherit == Inherit::NoScaleOrReflection) {
            tx = targetX - bone.worldX;
            ty = targetY - bone.worldY;
        }
        float b = bone.data->length * sx;
        if (b > 0.0001f) {
            float dd = tx * tx + ty * ty;
            // Compress may only shorten and stretch may only lengthen, and the squares spare a
            // root when neither applies. For length 100, distance 150 and alpha 0.5, s is (1.5 -
            // 1) * 0.5 + 1 = 1.25.
            if ((compress && dd < b * b) || (stretch && dd > b * b)) {
                float s = (std::sqrt(dd) / b - 1) * alpha + 1;
                sx *= s;
                if (uniform) sy *= s;
            }
        }
    }
    bone.UpdateWorldTransform(bone.ax, bone.ay, bone.arotation + rotationIk * alpha, sx, sy, bone.ashearX,
                              bone.ashearY);
}

// Finds the joint angles in the space of the parent's own parent, then updates the parent before
// the child, whose world transform builds on it. The sign of bendDir picks the side to which the
// joint bends. The parent must itself have a parent, which ApplyIk checks.
void SolveTwo(Bone& parent, Bone& child, float targetX, float targetY, int bendDir, bool stretch, bool uniform,
              float softness, float alpha) {
    // The geometry below assumes plain inheritance on both bones; with any other mode they stay as
    // they were.
    if (parent.inherit != Inherit::Normal || child.inherit != Inherit::Normal) return;
    float px = parent.ax, py = parent.ay, psx = parent.ascaleX, psy = parent.ascaleY, sx = psx, sy = psy;
    float csx = child.ascaleX;
    int os1, os2, s2;
    // The triangle is solved with positive scales. The removed signs come back as half turns in
    // os1 and os2, and s2 is -1 when exactly one of the parent's scales is negative, which mirrors
    // the child's angles. The signed values stay in sx and sy.
    if (psx < 0) {
        psx = -psx;
        os1 = 180;
        s2 = -1;
    } else {
        os1 = 0;
        s2 = 1;
    }
    if (psy < 0) {
        psy = -psy;
        s2 = -s2;
    }
    if (csx < 0) {
        csx = -csx;
        os2 = 180;
    } else {
        os2 = 0;
    }
    float cx = child.ax, cy, cwx, cwy, a = parent.a, b = parent.b, c = parent.c, d = parent.d;
    bool u = std::abs(psx - psy) <= 0.0001f;
    // With uneven scale or stretching, the joint is put on the parent's x axis by dropping the
    // child's y offset. The zero also goes into the child's final update, so its applied y changes
    // too.
    if (!u || stretch) {
        cy = 0;
        cwx = a * cx + parent.worldX;
        cwy = c * cx + parent.worldY;
    } else {
        cy = child.ay;
        cwx = a * cx + b * cy + parent.worldX;
        cwy = c * cx + d * cy + parent.worldY;
    }
    Bone* pp = parent.parent;
    a = pp->a, b = pp->b, c = pp->c, d = pp->d;
    float id = a * d - b * c, x = cwx - pp->worldX, y = cwy - pp->worldY;
    // Zero stands in for the inverse of a flat matrix, so the converted points collapse to the
    // origin instead of becoming infinite.
    id = std::abs(id) <= 0.0001f ? 0 : 1 / id;
    float dx = (x * d - y * b) * id - px, dy = (y * a - x * c) * id - py;
    // l1 runs from the parent's origin to the child's origin and l2 is the child's own length. l2
    // does not yet include the parent's scale.
    float l1 = std::sqrt(dx * dx + dy * dy), l2 = child.data->length * csx, a1, a2;
    // With the child on the parent's origin there is no triangle, and l1 could not serve as a
    // divisor. The parent aims alone and the child is given rotation 0, whatever alpha is.
    if (l1 < 0.0001f) {
        SolveOne(parent, targetX, targetY, false, stretch, false, alpha);
        child.UpdateWorldTransform(cx, cy, 0, child.ascaleX, child.ascaleY, child.ashearX, child.ashearY);
        return;
    }
    x = targetX - pp->worldX;
    y = targetY - pp->worldY;
    float tx = (x * d - y * b) * id - px, ty = (y * a - x * c) * id - py;
    float dd = tx * tx + ty * ty;
    // Pulls the target in before the arm is straight, so that it eases into full reach instead of
    // snapping. With a reach of 100 and a scaled softness of 10, a target at 100 gives sd 10 and p
    // 0.025, so it moves to 97.5. From 110 outwards it lands exactly on 100.
    if (softness != 0) {
        softness *= psx * (csx + 1) * 0.5f;
        float td = std::sqrt(dd), sd = td - l1 - l2 * psx + softness;
        if (sd > 0) {
            float p = std::min(1.0f, sd / (softness * 2)) - 1;
            p = (sd - softness * (1 - p * p)) / td;
            tx -= p * tx;
            ty -= p * ty;
            dd = tx * tx + ty * ty;
        }
    }
    // Equal scales keep the child's length the same in every direction, so the law of cosines
    // gives the joint angle. With l1 and l2 both 100 and dd 20000, cos is 0 and the child turns 90
    // degrees towards bendDir.
    if (u) {
        l2 *= psx;
        float cos = (dd - l1 * l1 - l2 * l2) / (2 * l1 * l2);
        // The target is nearer than the arm can fold, so the child points straight back.
        if (cos < -1) {
            cos = -1;
            a2 = kPi * bendDir;
        } else if (cos > 1) {
            // The target is out of reach, so the arm is straight. Stretching scales the parent
            // alone: for reach 200, distance 300 and alpha 1 the factor is 1.5.
            cos = 1;
            a2 = 0;
            if (stretch) {
                a = (std::sqrt(dd) / (l1 + l2) - 1) * alpha + 1;
                sx *= a;
                if (uniform) sy *= a;
            }
        } else {
            a2 = std::acos(cos) * bendDir;
        }
        // (a, b) is the child's tip while the parent lies at angle 0. The atan2 of the cross and
        // dot products gives the turn from that tip to the target in one step.
        a = l1 + l2 * cos;
        b = l2 * std::sin(a2);
        a1 = std::atan2(ty * a - tx * b, tx * a + ty * b);
    } else {
        // Uneven scale makes the child's tip trace an ellipse with half axes a and b, centred at
        // l1 on the parent's axis. Crossing it with the circle through the target gives a
        // quadratic in r, the distance along that axis. From here a, b, c and d are scratch
        // values, no longer a matrix.
        a = psx * l2;
        b = psy * l2;
        float aa = a * a, bb = b * b, ta = std::atan2(ty, tx);
        c = bb * l1 * l1 + aa * dd - aa * bb;
        float c1 = -2 * bb * l1, c2 = bb - aa;
        d = c1 * c1 - 4 * c2 * c;
        bool solved = false;
        if (d >= 0) {
            float q = std::sqrt(d);
            // Giving q the sign of c1 makes the two terms add up rather than cancel, which keeps
            // the root precise. The other root follows from c / q.
            if (c1 < 0) q = -q;
            q = -(c1 + q) * 0.5f;
            float r0 = q / c2, r1 = c / q;
            float r = std::abs(r0) < std::abs(r1) ? r0 : r1;
            // A root longer than the target distance lies off the circle and would put a negative
            // number under the square root.
            if (r * r <= dd) {
                y = std::sqrt(dd - r * r) * bendDir;
                a1 = ta - std::atan2(y, r);
                // Dividing by the scales turns the direction in scaled space back into the child's
                // own rotation.
                a2 = std::atan2(y / psy, (r - l1) / psx);
                solved = true;
            }
        }
        // No crossing means the target is too near or too far. The search starts with the
        // ellipse's two ends on the parent's axis and then tries the point between them where the
        // distance can peak or dip. The arm takes the nearest or farthest pose, whichever suits dd
        // better.
        if (!solved) {
            float minAngle = kPi, minX = l1 - a, minDist = minX * minX, minY = 0;
            float maxAngle = 0, maxX = l1 + a, maxDist = maxX * maxX, maxY = 0;
            c = -a * l1 / (aa - bb);
            if (c >= -1 && c <= 1) {
                c = std::acos(c);
                x = a * std::cos(c) + l1;
                y = b * std::sin(c);
                d = x * x + y * y;
                if (d < minDist) minAngle = c, minDist = d, minX = x, minY = y;
                if (d > maxDist) maxAngle = c, maxDist = d, maxX = x, maxY = y;
            }
            if (dd <= (minDist + maxDist) * 0.5f) {
                a1 = ta - std::atan2(minY * bendDir, minX);
                a2 = minAngle * bendDir;
            } else {
                a1 = ta - std::atan2(maxY * bendDir, maxX);
                a2 = maxAngle * bendDir;
            }
        }
    }
    // a1 describes the line from parent to child, which is tilted from the parent's x axis when
    // the child has a y offset. The tilt is taken off the parent's angle and added to the child's.
    float os = std::atan2(cy, cx) * s2;
    float rotation = parent.arotation;
    a1 = (a1 - os) * kRadDeg + os1 - rotation;
    if (a1 > 180)
        a1 -= 360;
    else if (a1 < -180)
        a1 += 360;
    // The parent's shear is passed as 0, since the solution above assumes an unsheared parent.
    parent.UpdateWorldTransform(px, py, rotation + a1 * alpha, sx, sy, 0, 0);
    rotation = child.arotation;
    a2 = ((a2 + os) * kRadDeg - child.ashearX) * s2 + os2 - rotation;
    if (a2 > 180)
        a2 -= 360;
    else if (a2 < -180)
        a2 += 360;
    child.UpdateWorldTransform(cx, cy, rotation + a2 * alpha, child.ascaleX, child.ascaleY, child.ashearX,
                               child.ashearY);
}

}  // namespace

// Bones without a parent are left alone because both solvers read the parent's matrix. Bone lists
// of any length other than one or two have no effect.
void ApplyIk(Skeleton&, IkConstraint& c) {
    if (c.mix == 0) return;
    const Bone& target = *c.target;
    if (c.bones.size() == 1) {
        if (!c.bones[0]->parent) return;
        SolveOne(*c.bones[0], target.worldX, target.worldY, c.compress, c.stretch, c.data->uniform, c.mix);
    } else if (c.bones.size() == 2 && c.bones[0]->parent) {
        SolveTwo(*c.bones[0], *c.bones[1], target.worldX, target.worldY, c.bendDirection, c.stretch, c.data->uniform,
                 c.softness, c.mix);
    }
}

// Local mode rebuilds each bone from mixed applied values. World mode edits the world matrix in
// place and derives the applied values from it afterwards.
void ApplyTransform(TransformConstraint& c) {
    if (c.mixRotate == 0 && c.mixX == 0 && c.mixY == 0 && c.mixScaleX == 0 && c.mixScaleY == 0 && c.mixShearY == 0)
        return;
    const auto& data = *c.data;
    const Bone& target = *c.target;
    if (data.local) {
        for (Bone* bone : c.bones) {
            float rotation, x, y, scaleX, scaleY, shearY;
            if (data.relative) {
                rotation = bone->arotation + (target.arotation + data.offsetRotation) * c.mixRotate;
                x = bone->ax + (target.ax + data.offsetX) * c.mixX;
                y = bone->ay + (target.ay + data.offsetY) * c.mixY;
                // A target scale counts as its distance from 1, so an unscaled target changes
                // nothing without an offset. A target scale of 1.5 with mix 0.5 and no offset
                // multiplies the bone's scale by 1.25.
                scaleX = bone->ascaleX * (((target.ascaleX - 1 + data.offsetScaleX) * c.mixScaleX) + 1);
                scaleY = bone->ascaleY * (((target.ascaleY - 1 + data.offsetScaleY) * c.mixScaleY) + 1);
                shearY = bone->ashearY + (target.ashearY + data.offsetShearY) * c.mixShearY;
            } else {
                rotation = bone->arotation;
                // Wrapping before mixing takes the short way round: from 170 to -170 the
                // difference -340 becomes 20, so mix 0.5 gives 180 rather than 0.
                if (c.mixRotate != 0)
                    rotation += WrapDegrees(target.arotation - rotation + data.offsetRotation) * c.mixRotate;
                x = bone->ax + (target.ax - bone->ax + data.offsetX) * c.mixX;
                y = bone->ay + (target.ay - bone->ay + data.offsetY) * c.mixY;
                scaleX = bone->ascaleX;
                if (c.mixScaleX != 0) scaleX += (target.ascaleX - scaleX + data.offsetScaleX) * c.mixScaleX;
                scaleY = bone->ascaleY;
                if (c.mixScaleY != 0) scaleY += (target.ascaleY - scaleY + data.offsetScaleY) * c.mixScaleY;
                shearY = bone->ashearY;
                if (c.mixShearY != 0) shearY += WrapDegrees(target.ashearY - shearY + data.offsetShearY) * c.mixShearY;
            }
            bone->UpdateWorldTransform(x, y, rotation, scaleX, scaleY, bone->ashearX, shearY);
        }
        return;
    }
    float ta = target.a, tb = target.b, tc = target.c, td = target.d;
    // A negative determinant means the target is mirrored, where angles run the other way, so the
    // offsets change sign while becoming radians.
    float degRadReflect = ta * td - tb * tc > 0 ? kDegRad : -kDegRad;
    float offsetRotation = data.offsetRotation * degRadReflect, offsetShearY = data.offsetShearY * degRadReflect;
    bool translate = c.mixX != 0 || c.mixY != 0;
    for (Bone* bone : c.bones) {
        if (c.mixRotate != 0) {
            float r = data.relative ? std::atan2(tc, ta) + offsetRotation
                                    : std::atan2(tc, ta) - std::atan2(bone->c, bone->a) + offsetRotation;
            // The wrap must come before the mix, or a partial mix could turn the bone the long
            // way.
            RotateWorld(*bone, Wrap(r) * c.mixRotate);
        }
        if (translate) {
            float wx, wy;
            // The offset is given in the target's own axes, so it turns and scales with the
            // target.
            target.LocalToWorld(data.offsetX, data.offsetY, wx, wy);
            if (data.relative) {
                bone->worldX += wx * c.mixX;
                bone->worldY += wy * c.mixY;
            } else {
                bone->worldX += (wx - bone->worldX) * c.mixX;
                bone->worldY += (wy - bone->worldY) * c.mixY;
            }
        }
        // s is a factor for the x axis column, not a length. For a bone axis of length 2, a target
        // axis of 3 and mix 0.5, it is 2.5 / 2 = 1.25. An axis of length zero has no direction to
        // scale and stays zero.
        if (c.mixScaleX != 0) {
            float s;
            if (data.relative) {
                s = (std::sqrt(ta * ta + tc * tc) - 1 + data.offsetScaleX) * c.mixScaleX + 1;
            } else {
                s = std::sqrt(bone->a * bone->a + bone->c * bone->c);
                if (s != 0) s = (s + (std::sqrt(ta * ta + tc * tc) - s + data.offsetScaleX) * c.mixScaleX) / s;
            }
            bone->a *= s;
            bone->c *= s;
        }
        if (c.mixScaleY != 0) {
            float s;
            if (data.relative) {
                s = (std::sqrt(tb * tb + td * td) - 1 + data.offsetScaleY) * c.mixScaleY + 1;
            } else {
                s = std::sqrt(bone->b * bone->b + bone->d * bone->d);
                if (s != 0) s = (s + (std::sqrt(tb * tb + td * td) - s + data.offsetScaleY) * c.mixScaleY) / s;
            }
            bone->b *= s;
            bone->d *= s;
        }
        // Turns only the y axis and keeps its length, so the rotation and scales set above
        // survive. Relative mode adds the target's deviation from a right angle, while the other
        // mode moves the bone's angle between axes towards the target's.
        if (c.mixShearY > 0) {
            float b = bone->b, d = bone->d, by = std::atan2(d, b), r;
            if (data.relative) {
                r = by + (Wrap(std::atan2(td, tb) - std::atan2(tc, ta)) - kPi / 2 + offsetShearY) * c.mixShearY;
            } else {
                r = std::atan2(td, tb) - std::atan2(tc, ta) - (by - std::atan2(bone->c, bone->a));
                r = by + (Wrap(r) + offsetShearY) * c.mixShearY;
            }
            float s = std::sqrt(b * b + d * d);
            bone->b = std::cos(r) * s;
            bone->d = std::sin(r) * s;
        }
        // The steps above changed only world values. Without this, later work that starts from
        // applied values, such as IK or local mode, would undo them.
        bone->UpdateAppliedTransform();
    }
}

namespace {

// Extends the line through the path's first point and its handle backwards; p is negative here.
// Points (0, 0) and (10, 0) with p -5 give (-5, 0) and angle 0.
void AddBefore(float p, const float* temp, int i, float* out, int o) {
    float x1 = temp[i], y1 = temp[i + 1], dx = temp[i + 2] - x1, dy = temp[i + 3] - y1, r = std::atan2(dy, dx);
    out[o] = x1 + p * std::cos(r);
    out[o + 1] = y1 + p * std::sin(r);
    out[o + 2] = r;
}

// Continues the line from the last handle through the end point by p, the distance past the end.
void AddAfter(float p, const float* temp, int i, float* out, int o) {
    float x1 = temp[i + 2], y1 = temp[i + 3], dx = x1 - temp[i], dy = y1 - temp[i + 1], r = std::atan2(dy, dx);
    out[o] = x1 + p * std::cos(r);
    out[o + 1] = y1 + p * std::sin(r);
    out[o + 2] = r;
}

// Evaluates a cubic Bezier curve at parameter p, from 0 to 1. The angle slot is written only on
// request or at the very start, so a caller that did not ask for tangents must not rely on it.
void AddCurve(float p, float x1, float y1, float cx1, float cy1, float cx2, float cy2, float x2, float y2, float* out,
              int o, bool tangents) {
    if (p < kEpsilon || std::isnan(p)) {
        out[o] = x1;
        out[o + 1] = y1;
        out[o + 2] = std::atan2(cy1 - y1, cx1 - x1);
        return;
    }
    float tt = p * p, ttt = tt * p, u = 1 - p, uu = u * u, uuu = uu * u;
    float ut = u * p, ut3 = ut * 3, uut3 = u * ut3, utt3 = ut3 * p;
    float x = x1 * uuu + cx1 * uut3 + cx2 * utt3 + x2 * ttt, y = y1 * uuu + cy1 * uut3 + cy2 * utt3 + y2 * ttt;
    out[o] = x;
    out[o + 1] = y;
    if (tangents) {
        // The direction runs from the matching point on the curve of the first three control
        // points to the result. Near the start the two almost coincide, so the first handle gives
        // a steadier angle.
        if (p < 0.001f)
            out[o + 2] = std::atan2(cy1 - y1, cx1 - x1);
        else
            out[o + 2] = std::atan2(y - (y1 * uu + cy1 * ut * 2 + cy2 * tt), x - (x1 * uu + cx1 * ut * 2 + cx2 * tt));
    }
}

// Positions (x, y, angle) along the path for each space.
float* WorldPositions(Skeleton& skeleton, PathConstraint& c, const Attachment& path, int spacesCount, bool tangents) {
    const Slot& target = *c.target;
    float position = c.position;
    float* spaces = c.spaces.data();
    // Three floats per position, plus two because ApplyPath reads the point after each bone. In
    // tangent mode there is no such position for the last bone, and the read ends in these two.
    c.positions.resize(spacesCount * 3 + 2);
    float* out = c.positions.data();
    bool closed = path.closed;
    int verticesLength = path.worldVerticesLength, curveCount = verticesLength / 6, prevCurve = -1;
    const auto& data = *c.data;
    if (!path.constantSpeed) {
        const auto& lengths = path.lengths;
        // From here to the end of this branch curveCount is the index of the last curve. Each
        // anchor takes six floats with its two handles, so 18 floats make three anchors: two
        // curves when open, three when closed.
        curveCount -= closed ? 1 : 2;
        if (curveCount < 0 || curveCount >= static_cast<int>(lengths.size())) return out;
        float pathLength = lengths[curveCount];
        if (data.positionMode == PositionMode::Percent) position *= pathLength;
        float multiplier = data.spacingMode == SpacingMode::Percent        ? pathLength
                           : data.spacingMode == SpacingMode::Proportional ? pathLength / spacesCount
                                                                           : 1;
        c.world.resize(8);
        float* world = c.world.data();
        for (int i = 0, o = 0, curve = 0; i < spacesCount; ++i, o += 3) {
            float space = spaces[i] * multiplier;
            position += space;
            float p = position;
            // A closed path wraps positions past either end; fmod keeps the sign, hence the
            // correction. The search restarts because the wrapped position may lie on an earlier
            // curve.
            if (closed) {
                p = std::fmod(p, pathLength);
                if (p < 0) p += pathLength;
                curve = 0;
            } else if (p < 0) {
                // The markers -2 and -3 record that world holds the points of the start or the
                // end. A run of positions out there computes them once, and the next real curve
                // sees a mismatch and reloads.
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
            // The lengths are running totals, so the first one that reaches p names the curve.
            // With totals 100 and 250, p 175 falls on the second curve at (175 - 100) / 150 = 0.5.
            // That fraction serves directly as the Bezier parameter.
            for (;; ++curve) {
                float length = lengths[curve];
                if (p > length && curve < curveCount) continue;
                if (curve == 0) {
                    p = length > 0 ? p / length : 0;
                } else {
                    float prev = lengths[curve - 1];
                    p = length > prev ? (p - prev) / (length - prev) : 0;
                }
                break;
            }
            if (curve != prevCurve) {
                prevCurve = curve;
                // The closing curve takes the last anchor and its outgoing handle from the end of
                // the list, then the first anchor's incoming handle and the anchor itself from the
                // front.
                if (closed && curve == curveCount) {
                    skeleton.ComputeWorldVertices(target, path, verticesLength - 4, 4, world, 0, 2);
                    skeleton.ComputeWorldVertices(target, path, 0, 4, world, 4, 2);
                } else {
                    skeleton.ComputeWorldVertices(target, path, curve * 6 + 2, 8, world, 0, 2);
                }
            }
            AddCurve(p, world[0], world[1], world[2], world[3], world[4], world[5], world[6], world[7], out, o,
                     tangents || (i > 0 && space < kEpsilon));
        }
        return out;
    }

    // Lays the path out from its first anchor as six floats per curve plus a final anchor. The
    // first incoming handle moves to the end, where the closing curve needs it, and the first
    // anchor is repeated after it.
    if (closed) {
        verticesLength += 2;
        c.world.resize(verticesLength);
        float* world = c.world.data();
        skeleton.ComputeWorldVertices(target, path, 2, verticesLength - 4, world, 0, 2);
        skeleton.ComputeWorldVertices(target, path, 0, 2, world, verticesLength - 4, 2);
        world[verticesLength - 2] = world[0];
        world[verticesLength - 1] = world[1];
    } else {
        // An open path has one curve fewer than anchors and drops the unused outer handles: 18
        // floats become 14, which is 2 * 6 + 2. Unlike above, curveCount stays a count.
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
    float x1 = world[0], y1 = world[1], cx1, cy1, cx2, cy2, x2, y2, tmpx, tmpy, dddfx, dddfy, ddfx, ddfy, dfx, dfy;
    for (int i = 0, w = 2; i < curveCount; ++i, w += 6) {
        cx1 = world[w], cy1 = world[w + 1], cx2 = world[w + 2], cy2 = world[w + 3], x2 = world[w + 4],
        y2 = world[w + 5];
        // Measures the curve as four chords by forward differences, so that each step needs only
        // additions. The factors follow from a step of h = 0.25: 3h, 3h² and 6h³ are 0.75, 0.1875
        // and 0.09375.
        tmpx = (x1 - cx1 * 2 + cx2) * 0.1875f;
        tmpy = (y1 - cy1 * 2 + cy2) * 0.1875f;
        dddfx = ((cx1 - cx2) * 3 - x1 + x2) * 0.09375f;
        dddfy = ((cy1 - cy2) * 3 - y1 + y2) * 0.09375f;
        ddfx = tmpx * 2 + dddfx;
        ddfy = tmpy * 2 + dddfy;
        dfx = (cx1 - x1) * 0.75f + tmpx + dddfx * 0.16666667f;
        dfy = (cy1 - y1) * 0.75f + tmpy + dddfy * 0.16666667f;
        pathLength += std::sqrt(dfx * dfx + dfy * dfy);
        dfx += ddfx, dfy += ddfy, ddfx += dddfx, ddfy += dddfy;
        pathLength += std::sqrt(dfx * dfx + dfy * dfy);
        dfx += ddfx, dfy += ddfy;
        pathLength += std::sqrt(dfx * dfx + dfy * dfy);
        // The previous step left ddfx and ddfy unchanged, so their pending increase is added here.
        dfx += ddfx + dddfx, dfy += ddfy + dddfy;
        pathLength += std::sqrt(dfx * dfx + dfy * dfy);
        curves[i] = pathLength;
        x1 = x2, y1 = y2;
    }
    if (data.positionMode == PositionMode::Percent) position *= pathLength;
    float multiplier = data.spacingMode == SpacingMode::Percent        ? pathLength
                       : data.spacingMode == SpacingMode::Proportional ? pathLength / spacesCount
                                                                       : 1;
    float* segments = c.segments;
    float curveLength = 0;
    for (int i = 0, o = 0, curve = 0, segment = 0; i < spacesCount; ++i, o += 3) {
        float space = spaces[i] * multiplier;
        position += space;
        float p = position;
        if (closed) {
            p = std::fmod(p, pathLength);
            if (p < 0) p += pathLength;
            curve = 0;
            segment = 0;
        } else if (p < 0) {
            AddBefore(p, world, 0, out, o);
            continue;
        } else if (p > pathLength) {
            AddAfter(p - pathLength, world, verticesLength - 4, out, o);
            continue;
        }
        for (;; ++curve) {
            float length = curves[curve];
            if (p > length && curve < curveCount - 1) continue;
            if (curve == 0) {
                p = length > 0 ? p / length : 0;
            } else {
                float prev = curves[curve - 1];
                p = length > prev ? (p - prev) / (length - prev) : 0;
            }
            break;
        }
        // The ten chord totals are rebuilt only when the curve changes. Positions that follow on
        // the same curve reuse them and, on an open path, resume from the current segment.
        if (curve != prevCurve) {
            prevCurve = curve;
            int ii = curve * 6;
            x1 = world[ii], y1 = world[ii + 1], cx1 = world[ii + 2], cy1 = world[ii + 3], cx2 = world[ii + 4],
            cy2 = world[ii + 5], x2 = world[ii + 6], y2 = world[ii + 7];
            tmpx = (x1 - cx1 * 2 + cx2) * 0.03f;
            tmpy = (y1 - cy1 * 2 + cy2) * 0.03f;
            dddfx = ((cx1 - cx2) * 3 - x1 + x2) * 0.006f;
            dddfy = ((cy1 - cy2) * 3 - y1 + y2) * 0.006f;
            ddfx = tmpx * 2 + dddfx;
            ddfy = tmpy * 2 + dddfy;
            dfx = (cx1 - x1) * 0.3f + tmpx + dddfx * 0.16666667f;
            dfy = (cy1 - y1) * 0.3f + tmpy + dddfy * 0.16666667f;
            curveLength = std::sqrt(dfx * dfx + dfy * dfy);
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
        // Converts the fraction into a distance measured by the ten finer chords, so that it can
        // be compared with the segment totals.
        p *= curveLength;
        for (;; ++segment) {
            float length = segments[segment];
            if (p > length && segment < 9) continue;
            if (segment == 0) {
                p = length > 0 ? p / length : 0;
            } else {
                float prev = segments[segment - 1];
                // p becomes a segment number plus the fraction within it: halfway through segment
                // 4 is 4.5, and the factor 0.1 below makes it 0.45. This is what gives even
                // spacing along the curve.
                p = length > prev ? segment + (p - prev) / (length - prev) : segment;
            }
            break;
        }
        // The angle is also needed where a position coincides with the one before, since ApplyPath
        // cannot take a direction from two equal points.
        AddCurve(p * 0.1f, x1, y1, cx1, cy1, cx2, cy2, x2, y2, out, o, tangents || (i > 0 && space < kEpsilon));
    }
    return out;
}

}  // namespace

// Works out the gaps between bones, has WorldPositions turn them into points on the path, then
// moves, scales and turns each bone towards its point. The bones must be in chain order, as each
// one aims at the position of the next.
void ApplyPath(Skeleton& skeleton, PathConstraint& c) {
    const Attachment* path = c.target->attachment;
    if (!path || path->kind != AttachmentKind::Path || path->worldVerticesLength < 6) return;
    if (c.mixRotate == 0 && c.mixX == 0 && c.mixY == 0) return;
    const auto& data = *c.data;
    bool tangents = data.rotateMode == RotateMode::Tangent, scale = data.rotateMode == RotateMode::ChainScale;
    // The chain modes need one more position than there are bones, for the far end of the last
    // one.
    int boneCount = static_cast<int>(c.bones.size()), spacesCount = tangents ? boneCount : boneCount + 1;
    c.spaces.assign(spacesCount, 0.0f);
    c.lengths.assign(scale ? boneCount : 0, 0.0f);
    float* spaces = c.spaces.data();
    float spacing = c.spacing;
    switch (data.spacingMode) {
        case SpacingMode::Percent:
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
            float sum = 0;
            for (int i = 0, n = spacesCount - 1; i < n;) {
                const Bone& bone = *c.bones[i];
                float setupLength = bone.data->length;
                if (setupLength < kEpsilon) {
                    if (scale) c.lengths[i] = 0;
                    // The increment stores the gap that follows bone i at i + 1, which leaves the
                    // first gap at 0. A bone without length has nothing to measure, so it takes
                    // the plain spacing.
                    spaces[++i] = spacing;
                } else {
                    float x = setupLength * bone.a, y = setupLength * bone.c, length = std::sqrt(x * x + y * y);
                    if (scale) c.lengths[i] = length;
                    spaces[++i] = length;
                    sum += length;
                }
            }
            if (sum > 0) {
                // The factor spacesCount cancels against the divisor in WorldPositions. Bones of
                // 30 and 10 with spacing 1 on a path of 400 end up with gaps of 300 and 100.
                sum = spacesCount / sum * spacing;
                for (int i = 1; i < spacesCount; ++i) spaces[i] *= sum;
            }
            break;
        }
        default: {
            bool lengthSpacing = data.spacingMode == SpacingMode::Length;
            for (int i = 0, n = spacesCount - 1; i < n;) {
                const Bone& bone = *c.bones[i];
                float setupLength = bone.data->length;
                if (setupLength < kEpsilon) {
                    if (scale) c.lengths[i] = 0;
                    spaces[++i] = spacing;
                } else {
                    float x = setupLength * bone.a, y = setupLength * bone.c, length = std::sqrt(x * x + y * y);
                    if (scale) c.lengths[i] = length;
                    // Spacing grows with the bone's world scale. For setup length 50, spacing 10
                    // and world length 100, the gap is 120 in length mode and 20 otherwise.
                    spaces[++i] = (lengthSpacing ? setupLength + spacing : spacing) * length / setupLength;
                }
            }
        }
    }
    float* positions = WorldPositions(skeleton, c, *path, spacesCount, tangents);
    float boneX = positions[0], boneY = positions[1], offsetRotation = data.offsetRotation;
    bool tip;
    // The tip correction below applies only without an offset. Otherwise the offset is added to
    // each rotation, with its sign flipped when the target's bone is mirrored.
    if (offsetRotation == 0) {
        tip = data.rotateMode == RotateMode::Chain;
    } else {
        tip = false;
        const Bone& p = *c.target->bone;
        offsetRotation *= p.a * p.d - p.b * p.c > 0 ? kDegRad : -kDegRad;
    }
    for (int i = 0, p = 3; i < boneCount; ++i, p += 3) {
        Bone& bone = *c.bones[i];
        bone.worldX += (boneX - bone.worldX) * c.mixX;
        bone.worldY += (boneY - bone.worldY) * c.mixY;
        float x = positions[p], y = positions[p + 1], dx = x - boneX, dy = y - boneY;
        if (scale) {
            float length = c.lengths[i];
            if (length >= kEpsilon) {
                // Stretches the bone's x axis to span the gap between its two positions: length 50
                // and gap 75 give 1.5 at full mix.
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
            r -= std::atan2(cc, a);
            // A bone of fixed length seldom ends exactly on the path. The next bone's start moves
            // from the path point towards the real tip, and at full mix the chain stays joined.
            if (tip) {
                float cos = std::cos(r), sin = std::sin(r), length = bone.data->length;
                boneX += (length * (cos * a - sin * cc) - dx) * c.mixRotate;
                boneY += (length * (sin * a + cos * cc) - dy) * c.mixRotate;
            } else {
                r += offsetRotation;
            }
            RotateWorld(bone, Wrap(r) * c.mixRotate);
        }
        bone.UpdateAppliedTransform();
    }
}

}  // namespace Platform::Skeleton
