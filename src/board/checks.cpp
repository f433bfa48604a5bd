/*
 * Validates puzzle records at three depths and reports the first failure by throwing. The first
 * check settles sizes, cell counts, codes and steps, and the other two index the board on the
 * strength of it. The last one replays a solution on its own copy of the state, by the same rules
 * as play.
 */
#include "board/checks.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "board/moves.hpp"
#include "runtime/data/files.hpp"

namespace quorvel {
namespace {

constexpr int max_board_side = 100;

void check_between(std::string_view name, int value, int lowest, int highest) {
    if (value < lowest || value > highest) {
        throw DataError(fmt::format("{} is {}, not between {} and {}", name, value, lowest, highest));
    }
}

void check_cells(const PuzzleState& state, const std::vector<Code>& cells) {
    // A ring takes four codes, one for each side, so 7 rows by 6 columns at depth 3 need 42 * 3 *
    // 4 = 504 cells.
    const int needed = num_tiles(state) * state.depth * 4;
    if (std::ssize(cells) != needed)
        throw DataError(fmt::format("{} cells where the size needs {}", cells.size(), needed));
    for (const Code code : cells) {
        if (!is_code(code)) throw DataError(fmt::format("{} is not a colour code", code));
    }
}

void check_move(const PuzzleState& state, const Move& move) {
    if (!on_board(state, move.from()) || !on_board(state, move.to()) ||
        !are_neighbours(move.from(), move.to())) {
        throw DataError(fmt::format("{}/{} and {}/{} are not neighbours on the board", move.row1, move.col1,
                                    move.row2, move.col2));
    }
}

void check_undo_step(const PuzzleState& state, const UndoStep& step) {
    check_cells(state, step.cells);
    check_move(state, step.swap);
    for (const MatchRecord& match : step.matches) {
        if (!on_board(state, {match.row, match.col})) throw DataError("a match is off the board");
        check_between("count", match.count, 1, state.depth);
    }
}

}  // namespace

void check_fits_together(const PuzzleState& state) {
    // The ranges come before the cells, because check_cells multiplies the sizes and unbounded
    // ones could overflow an int.
    check_between("num_rows", state.num_rows, 1, max_board_side);
    check_between("num_cols", state.num_cols, 1, max_board_side);
    check_between("depth", state.depth, 1, max_depth);
    check_between("match_sz", state.match_sz, 2, max_board_side);
    check_cells(state, state.cells);
    for (const UndoStep& step : state.undo_stack)
        blaming("undo_stack", [&] { check_undo_step(state, step); });
    if (!state.solution) return;
    for (const Move& step : *state.solution) blaming("solution", [&] { check_move(state, step); });
}

void check_rings_are_whole(const PuzzleState& state) {
    for_each_tile(state, [&](Tile tile) {
        for (int k = 1; k <= state.depth; ++k) {
            const Ring ring = get_ring(state, tile.row, tile.col, k);
            if (ring == Ring{}) continue;
            // A code can pass is_code and still have no first colour: 40 counts as a dot, but 40 %
            // 20 is 0.
            const bool lacks_a_side =
                std::any_of(ring.begin(), ring.end(), [](Code code) { return display_color1(code) == 0; });
            if (lacks_a_side || (k > 1 && ring_is_empty(state, tile.row, tile.col, k - 1))) {
                throw DataError(
                    fmt::format("ring {} of tile {}/{} {}", k, tile.row, tile.col,
                                lacks_a_side ? "has a side without colour" : "lies inside an empty place"));
            }
        }
    });
}

void check_clears_board(PuzzleState state, const std::vector<SolutionStep>& moves) {
    for (std::size_t n = 0; n < moves.size(); ++n) {
        // This has to come before play_move, which looks up the rings of both tiles without asking
        // whether they are on the board.
        check_move(state, moves[n]);
        // An empty result covers both a swap that is not allowed and one that makes no match.
        if (play_move(state, moves[n]).empty())
            throw DataError(fmt::format("move {} of the solution does not stand", n + 1));
    }
    // With no moves at all, only a board that is already clear passes.
    if (!is_board_clear(state)) throw DataError("the solution does not clear the board");
}

}  // namespace quorvel
