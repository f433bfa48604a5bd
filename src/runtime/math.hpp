/*
 * Supplies the vector names, colours and rectangles that layout, input and drawing share. Rect
 * holds logical edges as floats, PixelRect whole pixels as a corner and a size.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace quorvel {

using glm::ivec2;
using glm::mat4;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr float pi = 3.14159265358979323846F;

/// Red, green, blue and straight alpha, each from 0 to 1.
using Color = vec4;

inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};

constexpr Color with_alpha(vec3 rgb, float alpha) { return {rgb.x, rgb.y, rgb.z, alpha}; }
constexpr Color opaque(vec3 rgb) { return with_alpha(rgb, 1); }
// Keeps the colour at zero alpha, so a fade from here to opaque(rgb) changes only the alpha and
// does not darken on the way.
constexpr Color transparent(vec3 rgb) { return with_alpha(rgb, 0); }

/// An upright rectangle; y points up.
struct Rect {
    float left = 0, bottom = 0, right = 0, top = 0;

    // A center of (10, 20) and a size of (4, 6) give left 8, bottom 17, right 12 and top 23.
    static constexpr Rect around(vec2 center, vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, center.x + size.x / 2, center.y + size.y / 2};
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    constexpr vec2 size() const { return {width(), height()}; }

    // Edges count as inside, so a point on the border between two touching rectangles is in both.
    constexpr bool contains(vec2 p) const {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
    constexpr bool strictly_contains(vec2 p) const {
        return p.x > left && p.x < right && p.y > bottom && p.y < top;
    }

    bool operator==(const Rect&) const = default;
};

/// Pixels, counted from the bottom left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

}  // namespace quorvel
