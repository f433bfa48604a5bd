/*
 * Does the index arithmetic and the whole-board work on the flat `cells`, where four codes make a
 * ring and `depth` rings make a tile.
 */
#include "board/puzzle.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace quorvel {

bool are_neighbours(Tile a, Tile b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1; }

RingPlace decode_ring_index(const PuzzleState& state, int index) {
    // Reverses get_ring_index by integer division. With 3 columns and depth 2, index 29 gives slot
    // 28 / 4 / 2 = 3, hence row 2 and column 1, and k = 7 % 2 + 1 = 2.
    const int slot = (index - 1) / 4 / state.depth;
    return {slot / state.num_cols + 1, slot % state.num_cols + 1, get_index_k(state, index)};
}

int get_index_k(const PuzzleState& state, int index) { return (index - 1) / 4 % state.depth + 1; }

void set_ring_at(PuzzleState& state, int index, const Ring& ring) {
    for (const Side side : all_sides) state.cells[index - 1 + side] = ring[side];
}

void set_ring(PuzzleState& state, int i, int j, int k, const Ring& ring) {
    set_ring_at(state, get_ring_index(state, i, j, k), ring);
}

bool ring_is_empty(const PuzzleState& state, int i, int j, int k) {
    return get_ring(state, i, j, k)[Left] == 0;
}

bool tile_is_empty(const PuzzleState& state, int i, int j) { return ring_is_empty(state, i, j, 1); }

bool is_board_clear(const PuzzleState& state) {
    // Steps from left side to left side through the inner rings too, so a ring under an empty
    // outer one still counts.
    for (std::size_t left = 0; left < state.cells.size(); left += 4) {
        if (state.cells[left] != 0) return false;
    }
    return true;
}

std::vector<Code> distinct_codes(const PuzzleState& state) {
    std::set<Code> codes(state.cells.begin(), state.cells.end());
    codes.erase(0);
    return {codes.begin(), codes.end()};
}

void clear_board(PuzzleState& state) { std::fill(state.cells.begin(), state.cells.end(), 0); }

void new_board(PuzzleState& state, const std::function<void(PuzzleState&)>& generate) {
    // Rows, columns and depth must be set by now, since they give the new length.
    state.cells.assign(std::size_t{4} * num_tiles(state) * state.depth, 0);
    state.undo_stack.clear();
    if (generate) generate(state);
}

}  // namespace quorvel
