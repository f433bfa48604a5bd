/*
 * Generates boards of stacked colours over many seeds and plays each solution back, with the
 * game's own match detection as the judge. A solution passes if each move joins neighbours, makes
 * a match, and the last one leaves the blank board.
 */
#include "dormant/puzzles/puzzlegen.hpp"

#include <sstream>

#include <gtest/gtest.h>

#include "board/matches.hpp"

namespace quorvel::puzzlegen {
namespace {

/// The outermost colours as a board of today's kind, so that the game's own rules can judge the matches.
PuzzleState outer_layer(const StackBoard& board) {
    PuzzleState state{.num_rows = board.num_rows, .num_cols = board.num_cols};
    new_board(state);
    for (const Tile tile : board.tiles())
        set_ring(state, tile.row, tile.col, 1, solid_ring(board.outer_color(tile)));
    return state;
}

TEST(FirstGenerator, BoardsReplayToAClearBoard) {
    for (const StackBoard& blank : {StackBoard(3, 4, 1), StackBoard(4, 4, 2), StackBoard(6, 5, 3)}) {
        for (int seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(testing::Message() << "depth " << blank.depth << ", seed " << seed);
            StackBoard board = blank;
            Random rand(seed);
            // A stream without a buffer discards the generator's printed progress.
            std::ostream nowhere(nullptr);
            ASSERT_NO_THROW(gen_puzzle(board, rand, nowhere));

            EXPECT_FALSE(board.solution.empty());
            for (const Tile tile : board.tiles()) EXPECT_LE(std::ssize(board.colors(tile)), board.depth);
            for (const Move& move : board.solution) {
                ASSERT_TRUE(are_neighbours(move.from(), move.to()));
                // A move exchanges whole stacks, not just their outer colours. Matches are then
                // looked for once, and each matched tile loses its front colour, which uncovers
                // the next. Whatever that uncovers is judged only after the following move.
                board.colors(move.from()).swap(board.colors(move.to()));
                const std::vector<MatchRecord> matches = quorvel::detect_matches(outer_layer(board));
                ASSERT_FALSE(matches.empty());
                for (const MatchRecord& match : matches) {
                    Stack& colors = board.colors({match.row, match.col});
                    colors.erase(colors.begin());
                }
            }
            EXPECT_EQ(board.rows, blank.rows);
        }
    }
}

// Four tiles cannot hold two groups, yet the generator still prints both headings and returns
// normally, with the board untouched.
TEST(FirstGenerator, LeavesABoardTooSmallForTwoGroupsEmpty) {
    StackBoard board(2, 2, 2);
    Random rand(1);
    std::ostringstream out;
    gen_puzzle(board, rand, out);
    EXPECT_EQ(out.str(),
              "******** GENERATING PUZZLE **********\n---------------------\n . .\n . .\n"
              "******** VERIFYING SOLUTION **********\n");
}

}  // namespace
}  // namespace quorvel::puzzlegen
