/*
 * Draws the background trial, which needs only the stage's shell, and then runs the window until
 * it is closed.
 */
#include "dormant/scenes/trials.hpp"
#include "tools/run_windowed.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    const auto show = [](Stage& stage, const std::vector<std::string>&) {
        show_bg_trial(stage.shell);
        stage.shell.window.run();
    };
    return run_windowed("test_bg", argc, argv, show);
}
