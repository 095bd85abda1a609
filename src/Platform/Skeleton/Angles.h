#pragma once
// Angle helpers the bone and constraint maths share: radians and degrees, wrapping a
// turn into one half-circle each way, and rotating a bone's world axes.
#include <cmath>
#include <numbers>

#include "Platform/Skeleton/Skeleton.h"

namespace Platform::Skeleton::Detail {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kPi2 = kPi * 2;
inline constexpr float kDegRad = kPi / 180;
inline constexpr float kRadDeg = 180 / kPi;
inline constexpr float kEpsilon = 0.00001f;

/// `r` radians brought into [-pi, pi], for a turn of at most one extra circle.
inline float Wrap(float r) {
    if (r > kPi) return r - kPi2;
    if (r < -kPi) return r + kPi2;
    return r;
}

inline float WrapDegrees(float r) { return r - std::ceil(r / 360 - 0.5f) * 360; }

/// Turns the bone's world axes by `r` radians.
inline void RotateWorld(Bone& bone, float r) {
    float cos = std::cos(r), sin = std::sin(r);
    float a = bone.a, b = bone.b, c = bone.c, d = bone.d;
    bone.a = cos * a - sin * c;
    bone.b = cos * b - sin * d;
    bone.c = sin * a + cos * c;
    bone.d = sin * b + cos * d;
}

}  // namespace Platform::Skeleton::Detail
