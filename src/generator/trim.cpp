/*
 * Shrinks a board to the smallest rectangle and depth that hold its tiles. One pass over the board
 * finds the limits, a second copies the rings into a new board of that size, and the moves of the
 * solution are shifted by the same amounts.
 */
#include "generator/trim.hpp"

#include <algorithm>

namespace quorvel {

void trim_level(PuzzleState& state) {
    // Both corners start at the wrong end, so the first tile found sets them. With no tile, `last`
    // keeps its default, which the on_board test below must reject.
    Tile first{state.num_rows, state.num_cols};
    Tile last;
    int depth = 1;
    for_each_tile(state, [&](Tile tile) {
        for (int k = depth + 1; k <= state.depth; ++k) {
            if (!ring_is_empty(state, tile.row, tile.col, k)) depth = k;
        }
        if (tile_is_empty(state, tile.row, tile.col)) return;
        first = {std::min(first.row, tile.row), std::min(first.col, tile.col)};
        last = {std::max(last.row, tile.row), std::max(last.col, tile.col)};
    });
    if (!on_board(state, last)) {
        first = last = {1, 1};
        depth = 1;
    }
    // Tiles in rows 3 to 5 give 2 dropped rows and 3 kept ones; new row 1 is read from old row 3.
    const int rows_dropped = first.row - 1;
    const int cols_dropped = first.col - 1;

    PuzzleState trimmed{
        .depth = depth, .num_rows = last.row - rows_dropped, .num_cols = last.col - cols_dropped};
    new_board(trimmed);
    for_each_tile(trimmed, [&](Tile tile) {
        for (int k = 1; k <= depth; ++k) {
            const Ring ring = get_ring(state, tile.row + rows_dropped, tile.col + cols_dropped, k);
            if (ring[Left] != 0) set_ring(trimmed, tile.row, tile.col, k, ring);
        }
    });
    // Only after the copying, which still reads the old cells by their old size.
    state.depth = trimmed.depth;
    state.num_rows = trimmed.num_rows;
    state.num_cols = trimmed.num_cols;
    state.cells = std::move(trimmed.cells);

    if (!state.solution) return;
    for (Move& step : *state.solution) {
        step.row1 -= rows_dropped;
        step.row2 -= rows_dropped;
        step.col1 -= cols_dropped;
        step.col2 -= cols_dropped;
    }
}

}  // namespace quorvel
