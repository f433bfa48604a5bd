/*
 * Generates whole boards from fixed seeds and checks them against the settings they were made
 * with, then checks the text of the diagnostics. Boards come from `generate`, which pairs a new
 * state with a new random source, so the same seed and settings must give the same board again.
 * The recording test leans on that: it makes one board quietly and once more with the outputs
 * attached, and compares the two. The diagnostics tests build boards and drags from text instead,
 * so the expected output can be spelled out.
 */
#include "generator/gen_puzzle.hpp"

#include <sstream>

#include <gmock/gmock.h>

#include "board/checks.hpp"
#include "board/rings.hpp"
#include "generator/diagnostics.hpp"
#include "support/boards.hpp"

namespace quorvel {
namespace {

using testing::HasSubstr;

PuzzleState generate(const GeneratorSettings& settings, int seed, int side = 5, int depth = 1) {
    PuzzleState state{.depth = depth, .num_rows = side, .num_cols = side};
    Random rand(seed);
    new_board(state, puzzle_generator(settings, rand));
    return state;
}

TEST(GenPuzzle, NestedFixedAndDottedPuzzlesShowWhatWasAskedForAndCanBeSolved) {
    const struct {
        int depth;
        GeneratorSettings settings;
    } cases[]{
        {1, {.max_colors = 3, .dot_chance = 0.3}},
        {1, {.fixed_chance = 0.3, .max_fixed = 2, .min_moves = 3}},
        {2, {.max_colors = 6, .max_density = 7}},
        {3, {.target_fill_ratio = 0.65, .max_colors = 5, .shape_distribution = {6, 6, 2}}},
    };
    for (const auto& [depth, settings] : cases) {
        for (int seed = 1; seed <= 20; ++seed) {
            const PuzzleState puzzle = generate(settings, seed, 5, depth);
            SCOPED_TRACE(board_text(puzzle));
            EXPECT_EQ(puzzle.depth, depth);
            // `value()` throws when no solution was stored, so the test ends before the next line
            // dereferences it.
            EXPECT_GE(std::ssize(puzzle.solution.value()), settings.min_moves);
            EXPECT_NO_THROW(check_clears_board(puzzle, *puzzle.solution));

            int fixed = 0;
            for_each_tile(puzzle, [&](Tile tile) { fixed += tile_has_fixed(puzzle, tile.row, tile.col); });
            // This works in both directions: with a positive chance each seed must show at least
            // one fixed tile, and with a chance of zero none may appear. The dots are held to the
            // same rule below.
            EXPECT_EQ(fixed > 0, settings.fixed_chance > 0);
            EXPECT_LE(fixed, settings.max_fixed);
            EXPECT_EQ(std::any_of(puzzle.cells.begin(), puzzle.cells.end(), color_is_dot),
                      settings.dot_chance > 0);
        }
    }
}

TEST(GenPuzzle, GivesUpAfter21AttemptsAndRefusesEndlessDraws) {
    std::ostringstream out;
    // The returned board is a single empty place, while the stats still show the two by two board
    // that was asked for.
    EXPECT_EQ(board_text(generate({.print_puzzlegen_stats = &out}, 1, 2)), ".");
    EXPECT_THAT(
        out.str(),
        HasSubstr("total swaps: 0, tries: 21\nfinal board:\n---------------------\n.  .  \n.  .  \n"));

    EXPECT_THROW(generate({.max_colors = 1, .dot_chance = 0.1}, 1), std::invalid_argument);
    EXPECT_THROW(generate({.max_colors = 1, .fixed_chance = 0.1, .max_fixed = 1}, 1), std::invalid_argument);
}

TEST(GenPuzzle, TheDebugRecordingRebuildsTheBoardAndChangesNothing) {
    for (const int depth : {1, 2}) {
        GeneratorSettings settings{.target_fill_ratio = 0.8, .dot_chance = 0.3};
        const PuzzleState quiet = generate(settings, 3, 5, depth);

        std::ostringstream stats;
        std::ostringstream replay;
        std::vector<std::string> pictures;
        settings.print_puzzlegen_stats = &stats;
        settings.debug = &replay;
        settings.debug_thumbs = [&](const PuzzleState&, const std::string& name) {
            pictures.push_back(name);
        };
        // An output that drew from the random source would shift the later draws and could change
        // the board.
        EXPECT_EQ(generate(settings, 3, 5, depth), quiet);

        // The board follows the first rule of dashes in the stats, and the replay must end with
        // the same text. Without a rule `find` gives `npos`, and `substr` throws.
        const std::string final_board = stats.str().substr(stats.str().find("---"));
        EXPECT_THAT(replay.str(), testing::StartsWith("REPLAY:\nPLACE ("));
        EXPECT_THAT(replay.str(), testing::EndsWith(final_board + "DONE\n"));
        EXPECT_EQ(pictures.at(1), "debug/debug001.png");
    }
}

TEST(Diagnostics, PrintTheBoardAndTheSolution) {
    std::ostringstream out;
    print_board_layer(out, board_from_text("12 1631 | . 65"));
    print_solution(out, drags_from_text("1,3R 2,1U 1,1R"));
    // The drag turns 1 1 2 1 2 2 into 1 1 1 2 2 2, which is two groups of three.
    verify_solution(out, board_from_text("1 1 2 1 2 2"), drags_from_text("1,3R"));
    EXPECT_EQ(out.str(),
              "---------------------\nC  B* \n.  5* \n"
              "MOVE 1: 1/3 -> 1/4\nMOVE 2: 2/1 -> 1/1\nMOVE 3: 1/1 -> 1/2\n"
              "horizontal moves: 2, vertical moves: 1\n"
              "******** VERIFYING SOLUTION **********\n"
              "======= 1/3 -> 1/4 =========\n"
              "********* SOLUTION OK! ***********\n");
}

TEST(Diagnostics, AWrongSolutionIsCaught) {
    std::ostringstream out;
    // The second board becomes 1 2 1 2 1 2, where nothing matches. The third clears 1 1 1 but
    // leaves 2 2 3 behind.
    for (const char* board : {"1 1 1622 1 2 2", "1 2 2 1 1 2", "1 1 2 1 2 3"}) {
        EXPECT_THROW(verify_solution(out, board_from_text(board), drags_from_text("1,3R")), std::logic_error)
            << board;
    }
}

}  // namespace
}  // namespace quorvel
