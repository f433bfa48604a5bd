#pragma once

#include <iosfwd>
#include <map>
#include <vector>

#include "board/code.hpp"
#include "runtime/data/random.hpp"
#include "runtime/math.hpp"

// A pack's colours and patterns. Each function is handed a fresh source of the pack's first puzzle, so that
// the pack's band, its thumbnails and its boards all agree.

namespace quorvel {

struct PackColors {
    vec3 bg1, bg2;
    Color ui_opaque;       ///< For buttons and texts: dark or light, whichever shows on the background.
    Color ui_transparent;  ///< The same colour faded out.
    int bg1_number, bg2_number;
};

struct PackPalette : PackColors {
    std::map<Code, vec3> tile1;  ///< Each code's main colour.
    std::map<Code, vec3> tile2;  ///< The colour of its pattern.
};

struct PatternOffsets {
    vec2 bg;
    std::map<Code, float> tiles;  ///< Where each code's strip starts in the tile texture.
};

PackColors get_bg_pattern_colors(Random& rand, int pack_num);
vec2 get_bg_pattern_offsets(int pack_num);

/// `required_colors` are a board's distinct codes, ascending. When they are too many to be kept apart from
/// the background and from each other, a line on the console says so.
PackPalette make_palette(Random rand, int pack_num, const std::vector<Code>& required_colors,
                         std::ostream& console);
PatternOffsets get_pattern_offsets(Random rand, int pack_num, const std::vector<Code>& required_colors);

}  // namespace quorvel
