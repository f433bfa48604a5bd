/*
 * Trims boards written as text and compares them with the expected result, including the drags of
 * a stored solution.
 */
#include "generator/trim.hpp"

#include <gtest/gtest.h>

#include "support/boards.hpp"

namespace quorvel {
namespace {

TEST(Trim, DropsOuterRowsColumnsAndUnusedDepth) {
    // Empty rows and columns between tiles stay, and an entirely empty board shrinks to one place,
    // not to nothing.
    const std::pair<const char*, const char*> cases[]{
        {". . . . | . 1/2/. . 3 | . . . . | . . . 4 | . . . .", "1/2 . 3 | . . . | . . 4"},
        {"1 0,5,5,5 2 .", "1 . 2"},
        {"././. . | . .", "."},
    };
    for (const auto& [before, after] : cases) {
        PuzzleState state = board_from_text(before);
        trim_level(state);
        EXPECT_EQ(state, board_from_text(after)) << board_text(state);
    }
}

TEST(Trim, TheSolutionMovesWithTheTiles) {
    PuzzleState state = board_from_text(". . . . | . . 1 2");
    // One row and two columns are dropped, so 2,4 becomes 1,2.
    state.solution = drags_from_text("2,4L");
    trim_level(state);
    EXPECT_EQ(state.solution, drags_from_text("1,2L"));
}

}  // namespace
}  // namespace quorvel
