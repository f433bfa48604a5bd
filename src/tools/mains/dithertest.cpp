#include "dormant/scenes/trials.hpp"
#include "tools/run_windowed.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    // The game's colours go by name, so there are no numbered ones to show.
    const auto show = [](Stage& stage, const Args&) { show_dither_trial(stage.shell, {}); };
    return run_scene("dithertest", argc, argv, show, dither_window);
}
