#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/code.hpp"
#include "runtime/data/json.hpp"

namespace quorvel {

enum Side { Left, Top, Right, Bottom };
inline constexpr std::array<Side, 4> all_sides{Left, Top, Right, Bottom};

/// The codes of one ring, by Side.
using Ring = std::array<Code, 4>;

/// A place on the board. Row 1 is the top row.
struct Tile {
    int row = 0;
    int col = 0;

    bool operator==(const Tile&) const = default;
};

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
    int count = 0;                    ///< The rings it loses.
    Code l = 0, t = 0, r = 0, b = 0;  ///< Its outer ring.
    int index = 0;                    ///< The position of its outer ring.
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

Ring get_ring(const PuzzleState& state, int i, int j, int k);
void set_ring(PuzzleState& state, int i, int j, int k, const Ring& ring);

bool ring_is_empty(const PuzzleState& state, int i, int j, int k);
bool tile_is_empty(const PuzzleState& state, int i, int j);
bool is_board_clear(const PuzzleState& state);

}  // namespace quorvel
