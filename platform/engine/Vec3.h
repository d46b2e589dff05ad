#pragma once
// A three-component float vector: world positions, scales, Euler angles.

#include <cmath>

#include "engine/Vec2.h"

namespace engine {

struct Vec3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vec3(Vec2 v, float z_ = 0.f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    // Component-wise product.
    constexpr Vec3 scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    // Component-wise quotient; a zero divisor gives zero instead of infinity.
    constexpr Vec3 dividedBy(Vec3 o) const {
        return {o.x != 0.f ? x / o.x : 0.f, o.y != 0.f ? y / o.y : 0.f, o.z != 0.f ? z / o.z : 0.f};
    }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

}  // namespace engine
