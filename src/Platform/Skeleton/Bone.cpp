// A bone's world transform from its local one and its parent's, and the local
// transform that a changed world transform implies.
#include <cmath>

#include "Platform/Skeleton/Angles.h"

namespace Platform::Skeleton {

using Detail::kDegRad;
using Detail::kRadDeg;

// Turns local position, rotation, scale and shear into a world matrix, and works local values out
// again from a world matrix. The columns (a, c) and (b, d) are the bone's x and y axes in world
// space, and worldX and worldY are its origin. UpdateWorldTransform reads the parent's world
// values, so a parent has to be updated before its children. UpdateAppliedTransform takes the
// world values as given and writes only the applied fields, those that start with "a" such as ax
// and arotation. Angles are in degrees outside the trigonometric calls.
void Bone::UpdateWorldTransform(float lx, float ly, float lrotation, float lscaleX, float lscaleY, float lshearX,
                                float lshearY) {
    ax = lx, ay = ly, arotation = lrotation, ascaleX = lscaleX, ascaleY = lscaleY, ashearX = lshearX, ashearY = lshearY;
    if (!parent) {
        float rx = (lrotation + lshearX) * kDegRad, ry = (lrotation + 90 + lshearY) * kDegRad;
        a = std::cos(rx) * lscaleX;
        b = std::cos(ry) * lscaleY;
        c = std::sin(rx) * lscaleX;
        d = std::sin(ry) * lscaleY;
        worldX = lx;
        worldY = ly;
        return;
    }
    float pa = parent->a, pb = parent->b, pc = parent->c, pd = parent->d;
    // The origin goes through the parent's full matrix whatever the inherit mode; the modes below
    // differ only in how they build the axes.
    worldX = pa * lx + pb * ly + parent->worldX;
    worldY = pc * lx + pd * ly + parent->worldY;
    switch (inherit) {
        case Inherit::Normal: {
            float rx = (lrotation + lshearX) * kDegRad, ry = (lrotation + 90 + lshearY) * kDegRad;
            float la = std::cos(rx) * lscaleX, lb = std::cos(ry) * lscaleY;
            float lc = std::sin(rx) * lscaleX, ld = std::sin(ry) * lscaleY;
            // Parent matrix times local matrix, so rotation, scale, shear and reflection all carry
            // over.
            a = pa * la + pb * lc;
            b = pa * lb + pb * ld;
            c = pc * la + pd * lc;
            d = pc * lb + pd * ld;
            return;
        }
        case Inherit::OnlyTranslation: {
            float rx = (lrotation + lshearX) * kDegRad, ry = (lrotation + 90 + lshearY) * kDegRad;
            a = std::cos(rx) * lscaleX;
            b = std::cos(ry) * lscaleY;
            c = std::sin(rx) * lscaleX;
            d = std::sin(ry) * lscaleY;
            return;
        }
        case Inherit::NoRotationOrReflection: {
            float s = pa * pa + pc * pc, prx;
            if (s > 0.0001f) {
                // Rebuilds the parent's y axis at a right angle to its x axis, keeping the area
                // but not its sign. A parent with pa 2 and pd -3 gives s = 6 / 4 = 1.5 and pd = 3,
                // so the mirroring is gone. The parent's angle prx is then taken off the local
                // angles.
                s = std::abs(pa * pd - pb * pc) / s;
                pb = pc * s;
                pd = pa * s;
                prx = std::atan2(pc, pa) * kRadDeg;
            } else {
                // The parent's x axis is too short to give an angle, so the angle comes from its y
                // axis instead; pb 0 with pd 1 gives 0.
                pa = 0;
                pc = 0;
                prx = 90 - std::atan2(pd, pb) * kRadDeg;
            }
            float rx = (lrotation + lshearX - prx) * kDegRad, ry = (lrotation + lshearY - prx + 90) * kDegRad;
            float la = std::cos(rx) * lscaleX, lb = std::cos(ry) * lscaleY;
            float lc = std::sin(rx) * lscaleX, ld = std::sin(ry) * lscaleY;
            a = pa * la - pb * lc;
            b = pa * lb - pb * ld;
            c = pc * la + pd * lc;
            d = pc * lb + pd * ld;
            return;
        }
        case Inherit::NoScale:
        case Inherit::NoScaleOrReflection: {
            float r = lrotation * kDegRad, cos = std::cos(r), sin = std::sin(r);
            // The bone's rotated x direction as the parent's matrix maps it. Scaling it to length
            // 1 below removes the parent's scale but keeps the direction.
            float za = pa * cos + pb * sin, zc = pc * cos + pd * sin;
            float s = std::sqrt(za * za + zc * zc);
            // Guards the division: a vector this close to zero is left near zero instead of being
            // blown up.
            if (s > 0.00001f) s = 1 / s;
            za *= s;
            zc *= s;
            s = std::sqrt(za * za + zc * zc);
            // Only NoScale keeps a parent's mirroring, by pointing the y axis the other way when
            // the determinant is negative.
            if (inherit == Inherit::NoScale && pa * pd - pb * pc < 0) s = -s;
            r = std::numbers::pi_v<float> / 2 + std::atan2(zc, za);
            float zb = std::cos(r) * s, zd = std::sin(r) * s;
            // The rotation is already contained in za and zc, so only shear goes into the local
            // angles here.
            float sx = lshearX * kDegRad, sy = (90 + lshearY) * kDegRad;
            float la = std::cos(sx) * lscaleX, lb = std::cos(sy) * lscaleY;
            float lc = std::sin(sx) * lscaleX, ld = std::sin(sy) * lscaleY;
            a = za * la + zb * lc;
            b = za * lb + zb * ld;
            c = zc * la + zd * lc;
            d = zc * lb + zd * ld;
            return;
        }
    }
}

void Bone::UpdateAppliedTransform() {
    if (!parent) {
        ax = worldX;
        ay = worldY;
        arotation = std::atan2(c, a) * kRadDeg;
        ascaleX = std::sqrt(a * a + c * c);
        ascaleY = std::sqrt(b * b + d * d);
        ashearX = 0;
        ashearY = std::atan2(a * b + c * d, a * d - b * c) * kRadDeg;
        return;
    }
    float pa = parent->a, pb = parent->b, pc = parent->c, pd = parent->d;
    // Inverse of the parent's matrix, used to bring the offset from the parent back into its
    // space. With a parent at (10, 0) scaled by 2 and this bone at (14, 6), ia and id are 2 / 4 =
    // 0.5, which gives ax 2 and ay 3.
    float pid = 1 / (pa * pd - pb * pc);
    float ia = pd * pid, ib = pb * pid, ic = pc * pid, id = pa * pid;
    float dx = worldX - parent->worldX, dy = worldY - parent->worldY;
    ax = dx * ia - dy * ib;
    ay = dy * id - dx * ic;
    float ra, rb, rc, rd;
    // In this mode the parent's axes never entered the matrix, so there is nothing to divide out.
    if (inherit == Inherit::OnlyTranslation) {
        ra = a, rb = b, rc = c, rd = d;
    } else {
        if (inherit == Inherit::NoRotationOrReflection) {
            float s = std::abs(pa * pd - pb * pc) / (pa * pa + pc * pc);
            pb = -pc * s;
            pd = pa * s;
            pid = 1 / (pa * pd - pb * pc);
            ia = pd * pid;
            ib = pb * pid;
        } else if (inherit == Inherit::NoScale || inherit == Inherit::NoScaleOrReflection) {
            float r = rotation * kDegRad, cos = std::cos(r), sin = std::sin(r);
            pa = pa * cos + pb * sin;
            pc = pc * cos + pd * sin;
            float s = std::sqrt(pa * pa + pc * pc);
            if (s > 0.00001f) s = 1 / s;
            pa *= s;
            pc *= s;
            s = std::sqrt(pa * pa + pc * pc);
            if (inherit == Inherit::NoScale && pid < 0) s = -s;
            r = std::numbers::pi_v<float> / 2 + std::atan2(pc, pa);
            pb = std::cos(r) * s;
            pd = std::sin(r) * s;
            pid = 1 / (pa * pd - pb * pc);
            ia = pd * pid;
            ib = pb * pid;
            ic = pc * pid;
            id = pa * pid;
        }
        ra = ia * a - ib * c;
        rb = ia * b - ib * d;
        rc = id * c - ic * a;
        rd = id * d - ic * b;
    }
    // A matrix shows only the final direction of the x axis, not how it was split between rotation
    // and x shear, so all of it is counted as rotation.
    ashearX = 0;
    ascaleX = std::sqrt(ra * ra + rc * rc);
    if (ascaleX > 0.0001f) {
        // For ra 0, rb -3, rc 2, rd 0 the x scale is 2 and det is 6, which gives a y scale of 3,
        // no shear and a rotation of 90.
        float det = ra * rd - rb * rc;
        ascaleY = det / ascaleX;
        ashearY = -std::atan2(ra * rb + rc * rd, det) * kRadDeg;
        arotation = std::atan2(rc, ra) * kRadDeg;
    } else {
        // With no usable x axis, dividing by its length is out of the question, so scale and
        // rotation are taken from the y axis.
        ascaleX = 0;
        ascaleY = std::sqrt(rb * rb + rd * rd);
        ashearY = 0;
        arotation = 90 - std::atan2(rd, rb) * kRadDeg;
    }
}

// The inputs are copies, so a caller may pass the same two variables as input and output.
void Bone::LocalToWorld(float localX, float localY, float& outX, float& outY) const {
    outX = localX * a + localY * b + worldX;
    outY = localX * c + localY * d + worldY;
}

// Lies between -180 and 180, so full turns are lost.
float Bone::WorldRotationX() const { return std::atan2(c, a) * kRadDeg; }
// A length, hence never negative: with a = -2 and c = 0 the scale is 2 and the flip shows up as a
// rotation of 180.
float Bone::WorldScaleX() const { return std::sqrt(a * a + c * c); }

}  // namespace Platform::Skeleton
