/*
 * Runs the puzzle generator's trial in a window.
 */
#include "tools/generator/trial.hpp"
#include "tools/run_windowed.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    return run_windowed("test_puzzlegen", argc, argv, [](Stage& stage, const Args&) {
        // A named variable, so that the trial lives for as long as the window runs.
        GeneratorTrial trial(stage, gen_test_puzzle);
        stage.shell.window.run();
    });
}
