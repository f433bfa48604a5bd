#include "dormant/scenes/trials.hpp"
#include "tools/run_windowed.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    const auto show = [](Stage& stage, const std::vector<std::string>&) {
        show_thumbnail_trial(stage);
        stage.shell.window.run();
    };
    return run_windowed("test", argc, argv, show);
}
