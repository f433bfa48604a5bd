#pragma once

#include <string_view>

namespace quorvel {

/// What one side of a ring carries: 0 for nothing, else its kind's base + 20 * color2 + color1.
using Code = int;

inline constexpr int color_radix = 20;
inline constexpr int kind_span = color_radix * color_radix;
inline constexpr Code fixed_base = 1600;
inline constexpr Code entangled_base = 2000;

constexpr int display_color1(Code c) { return c % color_radix; }
constexpr int display_color2(Code c) { return c % kind_span / color_radix; }

constexpr bool color_is_plain(Code c) { return c > 0 && c < color_radix; }
constexpr bool color_is_dot(Code c) { return c > color_radix && c < kind_span; }
constexpr bool color_is_fixed(Code c) { return c > fixed_base && c < fixed_base + kind_span; }
constexpr bool color_is_entangled(Code c) { return c > entangled_base && c < entangled_base + kind_span; }

constexpr bool is_code(int value) {
    return value == 0 || color_is_plain(value) || color_is_dot(value) || color_is_fixed(value) ||
           color_is_entangled(value);
}

enum class CodeKind { Empty, Plain, Dot, Fixed, Entangled };

constexpr CodeKind code_kind(Code c) {
    if (c == 0) return CodeKind::Empty;
    if (c < color_radix) return CodeKind::Plain;
    if (c < kind_span) return CodeKind::Dot;
    return c < entangled_base ? CodeKind::Fixed : CodeKind::Entangled;
}

/// The second colour is a dot's number, a fixed ring's look or an entangled ring's group. A plain code has
/// none.
constexpr Code make_color(int color1, int color2, CodeKind kind) {
    const Code colors = color_radix * color2 + color1;
    switch (kind) {
        case CodeKind::Plain: return color1;
        case CodeKind::Fixed: return fixed_base + colors;
        case CodeKind::Entangled: return entangled_base + colors;
        default: return colors;
    }
}

/// The sprite that stands for a code's kind.
constexpr std::string_view color_mask_sprite(Code c) {
    constexpr std::string_view sprites[]{"tile0", "tile1", "tile2", "tile3", "tile5"};
    return sprites[static_cast<int>(code_kind(c))];
}

/// A dot pairs only with the identical code; every other kind matches by its colour.
constexpr int outer_match_color(Code c) { return c < fixed_base ? c : display_color1(c); }
constexpr int inner_match_color(Code c) { return display_color1(c); }

}  // namespace quorvel
