/*
 * Fits a grid of square tiles into the given room and converts between tiles and points. Rows and
 * columns count from 1, with row 1 at the top, while y grows upwards.
 */
#include "view/board_layout.hpp"

#include <algorithm>

namespace quorvel {
namespace {

constexpr float largest_tile_r = 32;

/// An endless board leaves room above it for a score.
constexpr vec2 endless_board_center{0, -40};

}  // namespace

BoardLayout::BoardLayout(const PuzzleState& state, vec2 room)
    : num_rows(state.num_rows), num_cols(state.num_cols) {
    const vec2 tiles(num_cols, num_rows);
    const vec2 fitting_r = room / tiles / 2.0F;
    // In a room of 340 by 480, six columns and rows give 28.3, and five would give 34 but are held
    // to 32.
    tile_r = std::min({largest_tile_r, fitting_r.x, fitting_r.y});
    area = Rect::around(state.mode == "inf" ? endless_board_center : vec2(0), 2 * tile_r * tiles);
}

vec2 BoardLayout::get_board_center(Tile tile) const {
    return vec2(area.left, area.top) + vec2(2 * tile.col - 1, 1 - 2 * tile.row) * tile_r;
}

std::optional<Tile> BoardLayout::get_rowcol(vec2 point) const {
    if (!area.strictly_contains(point)) return std::nullopt;
    const ivec2 whole_tiles = (point - vec2(area.left, area.bottom)) / (2 * tile_r);
    // Whole tiles are counted from the bottom left. The limits catch rounding at the far edges.
    return Tile{std::max(num_rows - whole_tiles.y, 1), std::min(whole_tiles.x + 1, num_cols)};
}

}  // namespace quorvel
