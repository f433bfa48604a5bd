/*
 * Plays the whole game through taps and drags on a simulated host, then checks the stored record,
 * the sounds and the printed output. The steps of a test build on each other: the first solves a
 * pack, takes a hint, replays an old puzzle, scrolls the list and restarts in the middle of a
 * puzzle, each from the state the last one left. The second solves pack after pack to get past the
 * first stretch of the list.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "support/host/game_rig.hpp"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journey : testing::Test, GameRig {
    void tap_and_wait(vec2 point) {
        driver().tap(point);
        driver().wait(0.7);
    }

    void solve_pack() {
        // The list comes up after the last puzzle of the pack, so this has to start at the pack's
        // first puzzle with none solved.
        for (int n = 0; n < puzzles_per_pack; ++n) solve();
        wait_for_list();
    }
};

TEST_F(Journey, OfANewPlayer) {
    start();
    driver().frame_length = 1.0 / 20;
    solve_pack();
    // Counted from `played` before `take_sounds` below empties it. One such sound is due for each
    // puzzle solved.
    const auto ticks = std::count_if(host.played.begin(), host.played.end(), [](const auto& sound) {
        return sound.name == "pop3" && sound.playback.pitch == 1.5F;
    });
    EXPECT_EQ(ticks, puzzles_per_pack);
    EXPECT_THAT(host.take_sounds(), testing::Contains("lockbreak").Times(1));
    EXPECT_EQ(stored_record().latest_pack, 2);
    const vec2 left_button = left_button_position(shell().window);
    const vec2 right_button = right_button_position(shell().window);

    open_puzzle(4);
    tap_and_wait(left_button);
    tap_and_wait({80, -50});
    EXPECT_EQ(game().solution_step, 1);
    solve();
    tap_and_wait(right_button);
    wait_for_list();

    tap_and_wait(band_center(1));
    driver().wait_until([&] { return !home().animating; });
    open_puzzle(6);
    solve();
    // Puzzle 4 was solved in the latest pack. The replay of puzzle 6, reached through another
    // band, adds no entry.
    EXPECT_THAT(stored_record().completed, ElementsAre(4));

    const float resting = band_center(2).y;
    driver().drag({0, 100}, {0, -50});
    driver().wait(1);
    // The pointer went down by 150, and the list has to end lower still, so it coasts on after the
    // release.
    EXPECT_LT(band_center(2).y, resting - 150);

    tap_and_wait(right_button);
    tap_and_wait({0, 220});
    // Drops what was heard so far, so that the check at the end covers just the steps from here
    // on, the restart included.
    host.take_sounds();
    tap_and_wait(left_button);
    tap_and_wait(band_center(2));
    driver().wait_until([&] { return !home().animating; });
    open_puzzle(6);
    play(game().state->solution->front());
    // A copy, since the restart below replaces the game it is compared with.
    const PuzzleState left_off = *game().state;

    start();
    EXPECT_EQ(*game().state, left_off);
    EXPECT_THAT(record().hint_levels, ElementsAre(4));
    press_undo();
    // `open_puzzle` counts from one, so puzzle 6 is at index 5. One move was played, and one undo
    // brings back its first cells.
    EXPECT_EQ(game().state->cells, record().current_pack.puzzles[5].cells);
    EXPECT_THAT(host.take_sounds(), IsEmpty());
    EXPECT_EQ(host.printed.str(), "");
}

TEST_F(Journey, PastTheFirstListAndIntoTheSaltedPacks) {
    host.visible = false;
    start();
    driver().frame_length = 0.1;
    for (int pack_num = 1; pack_num <= 51; ++pack_num) {
        // The start leads straight into a puzzle of pack 1; later packs are entered from the list
        // that `solve_pack` waits for.
        if (pack_num > 1) open_puzzle(1);
        solve_pack();
        ASSERT_EQ(stored_record().latest_pack, pack_num + 1);
    }
    EXPECT_EQ(find<PackList>()->range.end_pack, 100);
    EXPECT_EQ(host.printed.str(), "") << "every puzzle in a pack has its colours";
}

}  // namespace
}  // namespace quorvel
