#pragma once

// Boards as text: rows are parted by "|", tiles by blanks, a tile's rings by "/" from the outside in. A ring
// is one code or its four sides (left,top,right,bottom), and "." is an empty place: "5/6 . | 5,5,7,7 5".

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "board/moves.hpp"
#include "board/puzzle.hpp"

namespace quorvel {

inline std::vector<std::string> split_text(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

inline Ring ring_from_text(const std::string& text) {
    if (text == ".") return {};
    const std::vector<std::string> sides = split_text(text, ',');
    Ring ring;
    for (const Side side : all_sides) ring[side] = std::stoi(sides[side % sides.size()]);
    return ring;
}

/// As deep as its deepest tile.
inline PuzzleState board_from_text(const std::string& text) {
    const std::vector<std::string> rows = split_text(text, '|');
    PuzzleState state{.name = "TEST", .num_rows = static_cast<int>(rows.size())};
    std::vector<std::vector<std::string>> tiles;
    for (const std::string& row : rows) {
        for (const std::string& tile : split_text(row, ' ')) {
            tiles.push_back(split_text(tile, '/'));
            state.depth = std::max(state.depth, static_cast<int>(tiles.back().size()));
        }
    }
    state.num_cols = static_cast<int>(tiles.size()) / state.num_rows;
    new_board(state);
    for_each_tile(state, [&](Tile tile) {
        int k = 0;
        for (const std::string& ring : tiles[tile_slot(state, tile)])
            set_ring(state, tile.row, tile.col, ++k, ring_from_text(ring));
    });
    return state;
}

inline std::string ring_text(const Ring& ring) {
    if (ring == Ring{}) return ".";
    return ring == solid_ring(ring[Left]) ? std::to_string(ring[Left])
                                          : fmt::format("{}", fmt::join(ring, ","));
}

/// Empty inner places are left out.
inline std::string board_text(const PuzzleState& state) {
    std::string text;
    for_each_tile(state, [&](Tile tile) {
        if (!text.empty()) text += tile.col == 1 ? " | " : " ";
        text += ring_text(outer_ring(state, tile));
        for (int k = 2; k <= state.depth; ++k)
            text += "/" + ring_text(get_ring(state, tile.row, tile.col, k));
        while (text.ends_with("/.")) text.resize(text.size() - 2);
    });
    return text;
}

/// "3,2R 1,4D": row 3, column 2 dragged right, then row 1, column 4 down. L and U are left and up.
inline std::vector<SolutionStep> drags_from_text(const std::string& text) {
    std::vector<SolutionStep> moves;
    std::istringstream stream(text);
    Tile tile;
    for (char comma = 0, direction = 0; stream >> tile.row >> comma >> tile.col >> direction;) {
        const Tile target = neighbour(tile, all_sides.at(std::string_view("LURD").find(direction)));
        moves.push_back({{tile.row, tile.col, target.row, target.col}});
    }
    return moves;
}

/// A move as the game makes it, with its undo step.
inline void play_with_undo(PuzzleState& state, const Move& move) {
    UndoStep step{.cells = state.cells, .swap = move};
    step.matches = play_move(state, move);
    state.undo_stack.push_back(step);
}

}  // namespace quorvel
