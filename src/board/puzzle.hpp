#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/code.hpp"
#include "runtime/data/json.hpp"

namespace quorvel {

enum Side { Left, Top, Right, Bottom };
inline constexpr std::array<Side, 4> all_sides{Left, Top, Right, Bottom};

constexpr Side opposite(Side side) { return static_cast<Side>((side + 2) % 4); }

/// The codes of one ring, by Side.
using Ring = std::array<Code, 4>;

constexpr Ring solid_ring(Code code) { return {code, code, code, code}; }

inline constexpr int max_depth = 3;

/// A place on the board. Row 1 is the top row.
struct Tile {
    int row = 0;
    int col = 0;

    bool operator==(const Tile&) const = default;
};

/// The place across one side of a tile, which may be off the board.
constexpr Tile neighbour(Tile tile, Side side) {
    constexpr std::array<int, 4> row_steps{0, -1, 0, 1};
    constexpr std::array<int, 4> col_steps{-1, 0, 1, 0};
    return {tile.row + row_steps[side], tile.col + col_steps[side]};
}

bool are_neighbours(Tile a, Tile b);

/// The first tile dragged onto the second, its neighbour.
struct Move {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    ExtraFields extra;

    Tile from() const { return {row1, col1}; }
    Tile to() const { return {row2, col2}; }

    bool operator==(const Move&) const = default;
};

struct SolutionStep : Move {
    /// How many shapes the generator had stacked on the two tiles. Hand-made solutions have none.
    std::optional<int> d1, d2;

    bool operator==(const SolutionStep&) const = default;
};

/// One tile of a matched group.
struct MatchRecord {
    int row = 0, col = 0;
    int count = 0;  ///< The rings it loses.

    // As the match was found. Nothing reads them back, so a stored match may lack them.
    std::optional<Code> l, t, r, b;  ///< Its outer ring.
    std::optional<int> index;        ///< The position of its outer ring.
    ExtraFields extra;

    bool operator==(const MatchRecord&) const = default;
};

struct UndoStep {
    std::vector<MatchRecord> matches;
    std::vector<Code> cells;  ///< As they were before the move.
    Move swap;
    ExtraFields extra;

    bool operator==(const UndoStep&) const = default;
};

/// One puzzle: what a level file holds, what the generator makes and what the game plays.
struct PuzzleState {
    std::string name;
    std::string mode = "puzzle";
    int version = 2;
    int match_sz = 3;  ///< The fewest tiles that make a match.
    int depth = 1;     ///< Ring places per tile.
    int num_rows = 0;
    int num_cols = 0;

    /// Tile after tile in reading order, each from its outer ring inwards, each ring by Side.
    std::vector<Code> cells;

    std::vector<UndoStep> undo_stack;
    std::optional<std::vector<SolutionStep>> solution;
    std::optional<int> pack_num;
    std::optional<int> puzzle_num;
    ExtraFields extra;

    bool operator==(const PuzzleState&) const = default;
};

/// A ring and the tile it lies in. Ring 1 is the outermost.
struct RingPlace {
    int row = 0, col = 0, k = 0;

    Tile tile() const { return {row, col}; }
};

/// A ring's position: where its left side stands in `cells`, counting from 1.
inline int get_ring_index(const PuzzleState& state, int i, int j, int k) {
    return (((i - 1) * state.num_cols + (j - 1)) * state.depth + (k - 1)) * 4 + 1;
}
RingPlace decode_ring_index(const PuzzleState& state, int index);
int get_index_k(const PuzzleState& state, int index);

inline bool on_board(const PuzzleState& state, Tile tile) {
    return tile.row >= 1 && tile.row <= state.num_rows && tile.col >= 1 && tile.col <= state.num_cols;
}

/// A tile's number in reading order, from 0, for tables that hold one entry per tile.
inline int tile_slot(const PuzzleState& state, Tile tile) {
    return (tile.row - 1) * state.num_cols + tile.col - 1;
}
inline int num_tiles(const PuzzleState& state) { return state.num_rows * state.num_cols; }

/// Calls `visit` with every place of the board, filled or not, in reading order.
template <class Visit>
void for_each_tile(const PuzzleState& state, Visit visit) {
    for (int row = 1; row <= state.num_rows; ++row) {
        for (int col = 1; col <= state.num_cols; ++col) visit(Tile{row, col});
    }
}

inline Ring ring_at(const PuzzleState& state, int index) {
    const Code* sides = &state.cells[index - 1];
    return {sides[Left], sides[Top], sides[Right], sides[Bottom]};
}
void set_ring_at(PuzzleState& state, int index, const Ring& ring);

inline Ring get_ring(const PuzzleState& state, int i, int j, int k) {
    return ring_at(state, get_ring_index(state, i, j, k));
}
void set_ring(PuzzleState& state, int i, int j, int k, const Ring& ring);

inline Ring outer_ring(const PuzzleState& state, Tile tile) { return get_ring(state, tile.row, tile.col, 1); }

// Emptiness is read from a ring's left side alone, and a tile's from its outer ring.
bool ring_is_empty(const PuzzleState& state, int i, int j, int k);
bool tile_is_empty(const PuzzleState& state, int i, int j);
bool is_board_clear(const PuzzleState& state);

/// The codes on the board, each once, ascending and without 0.
std::vector<Code> distinct_codes(const PuzzleState& state);

void clear_board(PuzzleState& state);

/// Gives a record that has its size an empty board and no history, then hands it to `generate`, if any.
void new_board(PuzzleState& state, const std::function<void(PuzzleState&)>& generate = {});

}  // namespace quorvel
