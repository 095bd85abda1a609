// Inverse kinematics: one bone pointing at a target, or two bending to reach it.
#include <algorithm>
#include <cmath>

#include "Platform/Skeleton/Angles.h"

namespace Platform::Skeleton {

using namespace Detail;

namespace {

// Turns bones in place so that they point at, or reach, a target given in world space. ApplyIk is
// the entry: one bone goes to SolveOne, two go to SolveTwo, which itself falls back on SolveOne
// when the two joints coincide. Both bring the target into the first bone's parent space with that
// parent's world matrix, so the matrix must be current before the call. They start from the
// applied values (ax, arotation, ascaleX and so on), blend the turn by alpha and hand the result
// to UpdateWorldTransform.
void SolveOne(Bone& bone, float targetX, float targetY, bool compress, bool stretch, bool uniform, float alpha) {
    Bone* p = bone.parent;
    float pa = p->a, pb = p->b, pc = p->c, pd = p->d;
    float rotationIk = -bone.ashearX - bone.arotation, tx, ty;
    switch (bone.inherit) {
        case Inherit::OnlyTranslation:
            tx = targetX - bone.worldX;
            ty = targetY - bone.worldY;
            break;
        // Rebuilds the parent's second column at right angles to the first, keeping the size of
        // the determinant but making it positive, which removes a reflection. The parent's own
        // angle joins the rotation, and the changed pb and pd then serve the inversion in the
        // default case.
        case Inherit::NoRotationOrReflection: {
            float s = std::abs(pa * pd - pb * pc) / std::max(0.0001f, pa * pa + pc * pc);
            pb = -pc * s;
            pd = pa * s;
            rotationIk += std::atan2(pc, pa) * kRadDeg;
            [[fallthrough]];
        }
        default: {
            float x = targetX - p->worldX, y = targetY - p->worldY;
            float d = pa * pd - pb * pc;
            // A flattened parent has no inverse; a zero offset gives atan2(0, 0) = 0 instead of a
            // division by almost nothing.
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
    if (bone.ascaleX < 0) rotationIk += 180;
    // Takes the short way round before blending: 270 becomes -90, so half a mix turns the bone by
    // -45 and not by 135.
    if (rotationIk > 180)
        rotationIk -= 360;
    else if (rotationIk < -180)
        rotationIk += 360;
    float sx = bone.ascaleX, sy = bone.ascaleY;
    if (compress || stretch) {
        // For these modes the distance is measured in world units, not in the parent's scaled
        // space.
        if (bone.inherit == Inherit::NoScale || bone.inherit == Inherit::NoScaleOrReflection) {
            tx = targetX - bone.worldX;
            ty = targetY - bone.worldY;
        }
        float b = bone.data->length * sx;
        if (b > 0.0001f) {
            float dd = tx * tx + ty * ty;
            // With length 100, target distance 150, stretch on and alpha 0.5, s is (1.5 - 1) * 0.5
            // + 1 = 1.25.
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

void SolveTwo(Bone& parent, Bone& child, float targetX, float targetY, int bendDir, bool stretch, bool uniform,
              float softness, float alpha) {
    if (parent.inherit != Inherit::Normal || child.inherit != Inherit::Normal) return;
    float px = parent.ax, py = parent.ay, psx = parent.ascaleX, psy = parent.ascaleY, sx = psx, sy = psy;
    float csx = child.ascaleX;
    int os1, os2, s2;
    // The solver works with positive scales. A negative x scale becomes a half turn (os1) plus a
    // mirrored bend (s2); if y is negative too, s2 flips back to 1, as both together are just a
    // half turn.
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
    // With uneven parent scale or stretching, the child's joint is put on the parent's x axis.
    // This cy of 0 is also what the child is updated with at the end.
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
    id = std::abs(id) <= 0.0001f ? 0 : 1 / id;
    float dx = (x * d - y * b) * id - px, dy = (y * a - x * c) * id - py;
    float l1 = std::sqrt(dx * dx + dy * dy), l2 = child.data->length * csx, a1, a2;
    // The joints coincide, so there is no triangle to solve: the parent aims alone and the child
    // gets rotation 0.
    if (l1 < 0.0001f) {
        SolveOne(parent, targetX, targetY, false, stretch, false, alpha);
        child.UpdateWorldTransform(cx, cy, 0, child.ascaleX, child.ascaleY, child.ashearX, child.ashearY);
        return;
    }
    x = targetX - pp->worldX;
    y = targetY - pp->worldY;
    float tx = (x * d - y * b) * id - px, ty = (y * a - x * c) * id - py;
    float dd = tx * tx + ty * ty;
    // Eases the target inward near full reach so the limb doesn't snap straight. With a reach of
    // 100 and a scaled softness of 20, a target at 90 is treated as 88.75, and one at 120 or
    // beyond as 100.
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
    // Law of cosines: lengths 3 and 4 with dd = 25 give cos 0, a bend of 90 degrees. Beyond 1 the
    // target is too far and the limb is straight; below -1 it is too near and the child folds
    // back.
    if (u) {
        l2 *= psx;
        float cos = (dd - l1 * l1 - l2 * l2) / (2 * l1 * l2);
        if (cos < -1) {
            cos = -1;
            a2 = kPi * bendDir;
        } else if (cos > 1) {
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
        a = l1 + l2 * cos;
        b = l2 * std::sin(a2);
        a1 = std::atan2(ty * a - tx * b, tx * a + ty * b);
    } else {
        // Uneven scale makes the child's tip trace an ellipse with half axes a and b around its
        // joint. Intersecting it with the circle of radius sqrt(dd) gives a quadratic in r, the
        // tip's x along the parent's axis.
        a = psx * l2;
        b = psy * l2;
        float aa = a * a, bb = b * b, ta = std::atan2(ty, tx);
        c = bb * l1 * l1 + aa * dd - aa * bb;
        float c1 = -2 * bb * l1, c2 = bb - aa;
        d = c1 * c1 - 4 * c2 * c;
        bool solved = false;
        if (d >= 0) {
            float q = std::sqrt(d);
            // Giving q the sign of c1 avoids subtracting nearly equal numbers; the second root
            // then comes from c / q.
            if (c1 < 0) q = -q;
            q = -(c1 + q) * 0.5f;
            float r0 = q / c2, r1 = c / q;
            float r = std::abs(r0) < std::abs(r1) ? r0 : r1;
            if (r * r <= dd) {
                y = std::sqrt(dd - r * r) * bendDir;
                a1 = ta - std::atan2(y, r);
                a2 = std::atan2(y / psy, (r - l1) / psx);
                solved = true;
            }
        }
        // The circle misses the ellipse, so the nearest or farthest ellipse point stands in.
        // Candidates are the two ends on the x axis and, if c lies within -1 to 1, the point at
        // angle acos(c).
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
    // Angle of the child's joint off the parent's x axis: the parent turns back by it and the
    // child makes up for it.
    float os = std::atan2(cy, cx) * s2;
    float rotation = parent.arotation;
    a1 = (a1 - os) * kRadDeg + os1 - rotation;
    if (a1 > 180)
        a1 -= 360;
    else if (a1 < -180)
        a1 += 360;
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

}  // namespace Platform::Skeleton
