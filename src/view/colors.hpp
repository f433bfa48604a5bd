#pragma once

#include <algorithm>
#include <array>

#include "runtime/math.hpp"

namespace quorvel {

/// The colour written 0xRRGGBB.
constexpr vec3 rgb(unsigned hex) {
    const auto channel = [](unsigned byte) { return static_cast<float>(std::min(byte, 255U)) / 255; };
    return {channel(hex >> 16), channel(hex >> 8 & 0xff), channel(hex & 0xff)};
}

/// The colour written 0xRRGGBBAA.
constexpr Color rgba(unsigned hex) { return with_alpha(rgb(hex >> 8), static_cast<float>(hex & 0xff) / 255); }

namespace colors {

/// Every tile and every background is made of these.
inline constexpr std::array<vec3, 16> tile_colors{rgb(0xEDE563), rgb(0xF5A745), rgb(0xB5B1B0), rgb(0x59595B),
                                                  rgb(0x80175B), rgb(0xFC6CA6), rgb(0x73D052), rgb(0xBD2242),
                                                  rgb(0x1B8546), rgb(0xF6484B), rgb(0xFED1B2), rgb(0xFEF3EB),
                                                  rgb(0x308EE1), rgb(0x71E2B5), rgb(0x253E94), rgb(0x222222)};

/// Base colour n, counting from 1. Past the sixteenth the list starts again.
constexpr vec3 tile_color(int n) { return tile_colors[(n + 15) % tile_colors.size()]; }

inline constexpr Color ui_black = opaque(tile_color(16));
inline constexpr Color ui_white = white;
inline constexpr Color ui_link = rgba(0x1014FFFF);
inline constexpr vec3 bg_color = rgb(0xFFF0E8);
inline constexpr vec3 water = rgb(0x50BBFA);
inline constexpr vec3 fg_grain_amp{0.075F, 0.075F, 0.075F};

}  // namespace colors

constexpr float brightness(vec3 c) {
    return std::max({c.y, 0.8F * c.y + 0.2F * c.x, 0.33F * (c.x + c.y + c.z)});
}

/// Black or white, whichever shows on a colour.
constexpr Color contrasting(vec3 c) { return brightness(c) < 0.4F ? white : black; }

}  // namespace quorvel
