#pragma once

namespace quorvel {

/// What one side of a ring carries: 0 for nothing, else its kind's base + 20 * color2 + color1.
using Code = int;

inline constexpr int color_radix = 20;
inline constexpr int kind_span = color_radix * color_radix;
inline constexpr Code fixed_base = 1600;
inline constexpr Code entangled_base = 2000;

constexpr int display_color1(Code c) { return c % color_radix; }
constexpr int display_color2(Code c) { return c % kind_span / color_radix; }

constexpr bool color_is_dot(Code c) { return c > color_radix && c < kind_span; }
constexpr bool color_is_fixed(Code c) { return c > fixed_base && c < fixed_base + kind_span; }
constexpr bool color_is_entangled(Code c) { return c > entangled_base && c < entangled_base + kind_span; }

/// A dot pairs only with the identical code; every other kind matches by its colour.
constexpr int outer_match_color(Code c) { return c < fixed_base ? c : display_color1(c); }
constexpr int inner_match_color(Code c) { return display_color1(c); }

}  // namespace quorvel
