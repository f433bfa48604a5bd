#pragma once

#include <iosfwd>
#include <vector>

#include "board/puzzle.hpp"

// The board of the first generator. A tile is a stack of colours, and has no sides.

namespace quorvel::puzzlegen {

/// The outermost colour first.
using Stack = std::vector<int>;

struct StackBoard {
    /// Without any colour.
    StackBoard(int row_count, int col_count, int most_colors)
        : num_rows(row_count), num_cols(col_count), depth(most_colors), rows(row_count, Row(col_count)) {}

    bool contains(Tile tile) const {
        return tile.row >= 1 && tile.row <= num_rows && tile.col >= 1 && tile.col <= num_cols;
    }
    Stack& colors(Tile tile) { return rows[tile.row - 1][tile.col - 1]; }
    const Stack& colors(Tile tile) const { return rows[tile.row - 1][tile.col - 1]; }

    /// 0 for an empty tile, and off the board.
    int outer_color(Tile tile) const { return contains(tile) && !colors(tile).empty() ? colors(tile)[0] : 0; }

    /// Every place, in reading order.
    std::vector<Tile> tiles() const;

    using Row = std::vector<Stack>;

    int num_rows;
    int num_cols;
    int depth;  ///< The most colours that a tile may hold.
    int match_sz = 3;
    std::vector<Row> rows;
    std::vector<Move> solution;  ///< A move exchanges two whole stacks.
};

using Group = std::vector<Tile>;

bool holds(const std::vector<Group>& groups, Tile tile);

/// The groups of at least `match_sz` touching tiles that share their outermost colour.
std::vector<Group> detect_matches(const StackBoard& state);

/// Colour `k` of every tile, counting from the outside.
void print_board_layer(std::ostream& out, const StackBoard& state, int k = 1);

}  // namespace quorvel::puzzlegen
