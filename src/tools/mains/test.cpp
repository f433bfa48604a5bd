/*
 * Shows the thumbnail trial in a window until that is closed, ignoring the arguments.
 */
#include "dormant/scenes/trials.hpp"
#include "tools/run_windowed.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    return run_scene("test", argc, argv, [](Stage& stage, const Args&) { show_thumbnail_trial(stage); });
}
