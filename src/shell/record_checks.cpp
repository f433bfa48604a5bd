/*
 * Decides whether stored puzzles can be taken up, and throws a DataError at the first rule that
 * one breaks. Puzzles of a pack must be unplayed and stand in slot order. A puzzle in progress is
 * taken back to its start, which passes the same start check, and its undo steps are then played
 * again one by one. The replayed board, not the stored one, is what the puzzle ends up with.
 */
#include "shell/record_checks.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "board/checks.hpp"
#include "board/moves.hpp"
#include "board/undo.hpp"
#include "runtime/data/files.hpp"

namespace quorvel {
namespace {

// The editor's canvas is the largest board there is, and the palettes have colours for so many codes.
constexpr int max_rows = 10;
constexpr int max_cols = 20;
constexpr int max_codes = 16;
constexpr int max_codes_in_pack_1 = 2;

void require(bool holds, const char* cause) {
    if (!holds) throw DataError(cause);
}

bool same_board(const PuzzleState& a, const PuzzleState& b) {
    return a.num_rows == b.num_rows && a.num_cols == b.num_cols && a.cells == b.cells;
}

void check_start(const PuzzleState& start, int pack_num) {
    require(start.mode == "puzzle" && start.match_sz == 3, "not a puzzle of this game");
    require(start.num_rows <= max_rows && start.num_cols <= max_cols, "the board is too large");
    require(!is_board_clear(start), "the board is empty");
    require(std::ssize(distinct_codes(start)) <= (pack_num == 1 ? max_codes_in_pack_1 : max_codes),
            "too many colours");
    check_rings_are_whole(start);
    // A stored solution is tried out on the board; a missing one passes here and is left to
    // check_solvable.
    if (start.solution) check_clears_board(start, *start.solution);
}

/// A board that could not be cleared would keep every later pack locked.
void check_solvable(const PuzzleState& start, int pack_num, int puzzle_num, const PackSource& source) {
    // Without a solution, only the very board that the source generates for this slot will do. The
    // board is generated only in that case, since a stored solution ends the test early.
    require(start.solution || same_board(start, source.gen_pack_puzzle(pack_num, puzzle_num)),
            "the solution is missing");
}

/// Undoing a move reads back only which tiles lost how many rings.
bool same_losses(const std::vector<MatchRecord>& a, const std::vector<MatchRecord>& b) {
    // The order of the matches does not count: losses at (0,1) and (3,4) equal the same losses
    // listed the other way round. Lists of different lengths are unequal.
    return std::is_permutation(a.begin(), a.end(), b.begin(), b.end(),
                               [](const MatchRecord& x, const MatchRecord& y) {
                                   return x.row == y.row && x.col == y.col && x.count == y.count;
                               });
}

bool stopped_before_removal(const PuzzleState& puzzle) {
    if (puzzle.undo_stack.empty()) return false;
    PuzzleState swapped = puzzle;
    // A step holds the cells from before its move. Swapping on those without removing anything
    // gives the board as it stood between the swap and the removal.
    swapped.cells = puzzle.undo_stack.back().cells;
    apply_swap(swapped, puzzle.undo_stack.back().swap);
    return swapped.cells == puzzle.cells;
}

}  // namespace

void check_pack_puzzles(const PackRecord& pack, const PackSource& source) {
    require(std::ssize(pack.puzzles) <= pack.num_puzzles, "too many puzzles");
    int puzzle_num = 0;
    for (const PuzzleState& puzzle : pack.puzzles) {
        // The number goes up before the checks run, so the first puzzle is checked against slot 1.
        // A list shorter than the pack passes.
        blaming(fmt::format("puzzle {}", ++puzzle_num), [&] {
            require(puzzle.pack_num == pack.pack_num && puzzle.puzzle_num == puzzle_num, "in the wrong slot");
            require(puzzle.undo_stack.empty(), "already played");
            check_start(puzzle, pack.pack_num);
            check_solvable(puzzle, pack.pack_num, puzzle_num, source);
        });
    }
}

void check_puzzle_in_progress(PuzzleState& puzzle, int latest_pack, const PackSource& source) {
    // A missing number becomes 0, which the range checks below refuse.
    const int pack_num = puzzle.pack_num.value_or(0);
    const int puzzle_num = puzzle.puzzle_num.value_or(0);
    require(pack_num >= 1 && pack_num <= latest_pack, "not of an open pack");
    require(puzzle_num >= 1 && puzzle_num <= puzzles_per_pack, "not in a slot of its pack");

    PuzzleState replay = start_position(puzzle);
    check_start(replay, pack_num);
    // Later there is a menu button, by which any puzzle can be left and started afresh.
    if (latest_pack == 1) check_solvable(replay, pack_num, puzzle_num, source);
    for (const UndoStep& step : puzzle.undo_stack) {
        // This comparison has to come before play_move, which takes the replay on to the board
        // that the next step must start from.
        require(step.cells == replay.cells, "an undo step does not follow from the one before");
        require(!step.matches.empty() && same_losses(play_move(replay, step.swap), step.matches),
                "an undo step's move does not make its matches");
    }
    require(puzzle.cells == replay.cells || stopped_before_removal(puzzle),
            "the board does not follow from the last move");
    // This changes the board only when the last move was stopped before its removal; otherwise the
    // two are already equal.
    puzzle.cells = replay.cells;
}

}  // namespace quorvel
