#pragma once

#include <optional>

#include "board/puzzle.hpp"
#include "runtime/math.hpp"

namespace quorvel {

/// Where a puzzle's tiles lie in the window. They touch, and are as large as fits.
struct BoardLayout {
    /// The most that a board takes of the game's window.
    static constexpr vec2 largest_board{340, 480};

    explicit BoardLayout(const PuzzleState& state, vec2 room = largest_board);

    vec2 get_board_center(Tile tile) const;

    /// The tile under a point, filled or not.
    std::optional<Tile> get_rowcol(vec2 point) const;

    int num_rows;
    int num_cols;
    float tile_r;  ///< Half the width of a tile.
    Rect area;
};

}  // namespace quorvel
