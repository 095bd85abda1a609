// Transform constraints: bones taking on part of a target bone's transform, in world or local space.
#include <cmath>

#include "Platform/Skeleton/Angles.h"

namespace Platform::Skeleton {

using namespace Detail;

// Pulls each constrained bone toward its target, or adds the target's transform to it when the
// data is relative, with a separate mix per component. In local mode it blends the applied values
// and hands the result to UpdateWorldTransform. Otherwise it edits the bone's world values in
// place, in the order rotation, translation, scale, shear, and each step reads what the one before
// it wrote. When all six mixes are zero, no bone is touched.
void ApplyTransform(TransformConstraint& c) {
    if (c.mixRotate == 0 && c.mixX == 0 && c.mixY == 0 && c.mixScaleX == 0 && c.mixScaleY == 0 && c.mixShearY == 0)
        return;
    const auto& data = *c.data;
    const Bone& target = *c.target;
    if (data.local) {
        for (Bone* bone : c.bones) {
            float rotation, x, y, scaleX, scaleY, shearY;
            if (data.relative) {
                // Relative mode adds a share of the target's value to the bone's own: with the
                // bone at 10, the target at 30, no offset and a mix of 0.5, the result is 25.
                rotation = bone->arotation + (target.arotation + data.offsetRotation) * c.mixRotate;
                x = bone->ax + (target.ax + data.offsetX) * c.mixX;
                y = bone->ay + (target.ay + data.offsetY) * c.mixY;
                // Scale is neutral at 1, so only the target's excess over 1 is mixed: a target
                // scale of 3 at mix 0.5 gives (3 - 1) * 0.5 + 1 = 2, which doubles the bone's
                // scale.
                scaleX = bone->ascaleX * (((target.ascaleX - 1 + data.offsetScaleX) * c.mixScaleX) + 1);
                scaleY = bone->ascaleY * (((target.ascaleY - 1 + data.offsetScaleY) * c.mixScaleY) + 1);
                shearY = bone->ashearY + (target.ashearY + data.offsetShearY) * c.mixShearY;
            } else {
                rotation = bone->arotation;
                // The difference is wrapped before it is mixed, because scaling an unwrapped angle
                // would give a different turn.
                if (c.mixRotate != 0)
                    rotation += WrapDegrees(target.arotation - rotation + data.offsetRotation) * c.mixRotate;
                // Mix 0 keeps the bone's value and mix 1 lands on the target plus offset. For
                // example, bone 10, target 30, offset 4 and mix 0.5 give 10 + 24 * 0.5 = 22.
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
    // The offsets are given in degrees and the world branch works in radians. A target whose
    // determinant is not positive, such as a mirrored one, gets them with the opposite sign.
    float degRadReflect = ta * td - tb * tc > 0 ? kDegRad : -kDegRad;
    float offsetRotation = data.offsetRotation * degRadReflect, offsetShearY = data.offsetShearY * degRadReflect;
    bool translate = c.mixX != 0 || c.mixY != 0;
    for (Bone* bone : c.bones) {
        if (c.mixRotate != 0) {
            // Relative mode turns the bone by the target's whole angle, absolute mode only by the
            // angle still between the two.
            float r = data.relative ? std::atan2(tc, ta) + offsetRotation
                                    : std::atan2(tc, ta) - std::atan2(bone->c, bone->a) + offsetRotation;
            RotateWorld(*bone, Wrap(r) * c.mixRotate);
        }
        if (translate) {
            float wx, wy;
            // The offset goes through the target's transform, so it follows the target instead of
            // staying fixed in world space.
            target.LocalToWorld(data.offsetX, data.offsetY, wx, wy);
            if (data.relative) {
                bone->worldX += wx * c.mixX;
                bone->worldY += wy * c.mixY;
            } else {
                bone->worldX += (wx - bone->worldX) * c.mixX;
                bone->worldY += (wy - bone->worldY) * c.mixY;
            }
        }
        if (c.mixScaleX != 0) {
            float s;
            if (data.relative) {
                s = (std::sqrt(ta * ta + tc * tc) - 1 + data.offsetScaleX) * c.mixScaleX + 1;
            } else {
                // Here s is first the bone's current length and then the factor that changes it:
                // length 2, target 4 and mix 0.5 give (2 + 1) / 2 = 1.5, so the new length is 3. A
                // zero length skips the division and stays zero.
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
        if (c.mixShearY > 0) {
            float b = bone->b, d = bone->d, by = std::atan2(d, b), r;
            if (data.relative) {
                // Subtracting a quarter turn leaves only the target's shear, so a target with
                // perpendicular axes adds nothing but the offset.
                r = by + (Wrap(std::atan2(td, tb) - std::atan2(tc, ta)) - kPi / 2 + offsetShearY) * c.mixShearY;
            } else {
                r = std::atan2(td, tb) - std::atan2(tc, ta) - (by - std::atan2(bone->c, bone->a));
                r = by + (Wrap(r) + offsetShearY) * c.mixShearY;
            }
            // The length is taken after scaling and applied again below, so shear changes the
            // direction of (b, d) but not its length.
            float s = std::sqrt(b * b + d * d);
            bone->b = std::cos(r) * s;
            bone->d = std::sin(r) * s;
        }
        // Must come after the last step, since the steps above wrote the world values directly.
        bone->UpdateAppliedTransform();
    }
}

}  // namespace Platform::Skeleton
