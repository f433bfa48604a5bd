#include "dormant/scenes/board_loops.hpp"
#include "tools/run_windowed.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    const auto show = [](Stage& stage, const std::vector<std::string>&) {
        show_demo2(stage);
        stage.shell.window.run();
    };
    return run_windowed("demo2", argc, argv, show);
}
