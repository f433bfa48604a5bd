/*
 * Runs the generator trial in a test window and checks which seeds it asks for, what it prints and
 * what it saves. The trial calls the puzzle function it was given, shows the result as a GameState
 * in the root scene, and reacts to keys and to a cleared board. The last test needs no window and
 * plays the solutions of the test puzzles directly.
 */
#include "tools/generator/trial.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/checks.hpp"
#include "game/game_state.hpp"
#include "support/host/stage_rig.hpp"

namespace quorvel {
namespace {

class GeneratorTrialTest : public testing::Test, protected StageRig {
protected:
    GeneratorTrialTest() {
        host.visible = false;
        driver.frame_length = 0.1;
    }

    // Searches anew on each call, because another run may have put a different game in the scene.
    GameState& game() { return *shell.root_scene.find<GameState>(); }
};

TEST_F(GeneratorTrialTest, KeysAndAClearedBoardStartTheNextRun) {
    const int saves_at_start = host.stored.saves;
    std::vector<int> seeds;
    const GeneratorTrial trial(stage, [&](int seed) { return gen_test_puzzle(seeds.emplace_back(seed)); });
    // A copy, to be compared after the key has been handled.
    const PuzzleState first = *game().state;

    driver.press_key('c');
    EXPECT_EQ(*game().state, first);
    host.resize({500, 800});
    driver.frame();
    driver.press_key('r');
    driver.press_key('s');

    // Copied before the first move, as playing changes the game it comes from.
    const std::vector<SolutionStep> solution = game().state->solution.value();
    for (const Move& move : solution) {
        // A drag is sent only once the opening and the previous move have finished moving.
        driver.wait_until([&] { return !game().running_ani && !game().view.animation; });
        const BoardLayout& layout = game().view.layout;
        driver.drag(layout.get_board_center(move.from()), layout.get_board_center(move.to()));
    }
    driver.wait_until([&] { return seeds.size() == 4; });

    const int seed = seeds.front();
    // Four runs in all: the first seed twice, then the two that follow it.
    EXPECT_THAT(seeds, testing::ElementsAre(seed, seed, seed + 1, seed + 2));
    // The pattern must match the whole output, so anything printed besides the four pairs of lines
    // fails.
    EXPECT_THAT(
        host.printed.str(),
        testing::MatchesRegex("(start gen [0-9]+\nfinished gen [0-9]+ \\([0-9]+\\.[0-9]{4}s\\)\n){4}"));
    EXPECT_EQ(host.stored.saves, saves_at_start);
}

TEST_F(GeneratorTrialTest, SavesADailyPuzzleAsALevel) {
    MemoryStorage drafts;
    DraftStore store(drafts, shell.files);
    const GeneratorTrial trial(stage, daily_puzzles(9), &store);
    driver.press_key('s');
    EXPECT_THAT(host.printed.str(), testing::EndsWith("saved AAAA\n"));
    EXPECT_EQ(store.load_puzzle(store.last_open().value()).state.cells, game().state->cells);
}

TEST(TestPuzzle, IsNeverEmptyAndCanBeCleared) {
    for (int seed = 1; seed <= 300; ++seed) {
        const PuzzleState state = gen_test_puzzle(seed);
        EXPECT_EQ(state.depth, 2) << seed;
        // Covers a missing solution too, since value() throws when there is none.
        EXPECT_NO_THROW(check_clears_board(state, state.solution.value())) << seed;
    }
}

}  // namespace
}  // namespace quorvel
