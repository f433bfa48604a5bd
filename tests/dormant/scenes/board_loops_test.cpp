/*
 * Runs the two looping board demos from rest through Enter, comparing the share of the window
 * drawn and the board's cells over time.
 */
#include "dormant/scenes/board_loops.hpp"

#include <algorithm>

#include "dormant/scenes/scene_test.hpp"

namespace quorvel {
namespace {

using BoardLoops = SceneTest;

TEST_F(BoardLoops, SwappingStartsOnEnterKeepsEveryTileAndLeavesTrails) {
    show_demo1(stage);
    const std::vector<Code> cells = board()->state.cells;
    driver.wait(0.1);
    driver.snapshot("demo1_at_rest");
    const double at_rest = share_drawn(*this);
    EXPECT_NEAR(at_rest, 0.36, 0.01);

    driver.press_key(enter_key);
    double covered = at_rest;
    for (int frame = 0; frame < 25; ++frame) {
        driver.frame();
        // The exchange hands back the previous share while storing the new one, so each frame is
        // compared with the one before. Trails may only add to the picture, within 0.001.
        EXPECT_GE(share_drawn(*this), std::exchange(covered, share_drawn(*this)) - 0.001);
    }
    driver.snapshot("demo1");
    EXPECT_GT(covered, at_rest + 0.02);
    EXPECT_NE(board()->state.cells, cells);
    EXPECT_TRUE(std::is_permutation(cells.begin(), cells.end(), board()->state.cells.begin()));
    EXPECT_TRUE(escape_closes());
}

TEST_F(BoardLoops, ClearingStartsOnEnterAndRepeats) {
    show_demo2(stage);
    skip(1);
    EXPECT_NEAR(share_drawn(*this), 0.36, 0.01);
    driver.press_key(enter_key);
    for (int pass = 0; pass < 2; ++pass) {
        driver.wait(0.2);
        driver.snapshot("demo2");
        EXPECT_GT(share_drawn(*this), 0.45);
        skip(0.4);
        EXPECT_EQ(share_drawn(*this), 0);
        // The empty board has to be refilled before the next pass, whose waits are timed from that
        // moment.
        driver.wait_until([this] { return !is_board_clear(board()->state); }, 1);
    }
}

}  // namespace
}  // namespace quorvel
