/*
 * Gives scene tests a stage with frames of 0.05 seconds and helpers to pass time cheaply, find the
 * board and close the window.
 */
#pragma once

#include "dormant/looking.hpp"
#include "dormant/scenes/shown_board.hpp"

namespace quorvel {

struct SceneTest : testing::Test, StageRig {
    SceneTest() { driver.frame_length = 0.05; }

    /// Draws only the last frame.
    void skip(double seconds) {
        host.visible = false;
        // One frame is held back from the wait, so the drawn frame completes the requested time.
        driver.wait(seconds - driver.frame_length);
        host.visible = true;
        driver.frame();
    }

    ShownBoard* board() { return shell.root_scene.find<ShownBoard>(); }

    bool escape_closes() {
        driver.press_key(escape_key);
        return !driver.frame();
    }
};

}  // namespace quorvel
