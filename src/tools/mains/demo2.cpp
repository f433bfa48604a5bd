/*
 * Runs a board scene in a window until that is closed, ignoring the arguments.
 */
#include "dormant/scenes/board_loops.hpp"
#include "tools/run_windowed.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    return run_scene("demo2", argc, argv, [](Stage& stage, const Args&) { show_demo2(stage); });
}
