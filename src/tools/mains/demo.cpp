#include "dormant/scenes/trailers.hpp"
#include "tools/run_windowed.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    const auto show = [](Stage& stage, const std::vector<std::string>& args) {
        show_demo(stage, args);
        stage.shell.window.run();
    };
    return run_windowed("demo", argc, argv, show);
}
