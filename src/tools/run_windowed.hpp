#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/host/desktop/desktop_host.hpp"
#include "tools/run_tool.hpp"
#include "view/stage.hpp"

namespace quorvel {

using Args = std::vector<std::string>;
using WindowMaker = WindowSettings (*)(Platform, Args&);

/// Runs a tool that needs a window, as `work(stage, args)`. The tool has a record of its own that
/// lives only in memory, so it can neither see nor harm the player's.
template <class Work>
int run_windowed(std::string_view name, int argc, char** argv, Work work, WindowMaker window = game_window) {
    return run_tool(name, [&] {
        Args args(argv + 1, argv + argc);
        const auto host = make_desktop_host(std::make_unique<MemoryStorage>());
        Shell shell(*host, DataFiles::beside_program(), window(host->platform(), args));
        Stage stage(shell);
        work(stage, args);
    });
}

/// Has `show(stage, args)` set a scene up, and runs it until its window is closed.
template <class Show>
int run_scene(std::string_view name, int argc, char** argv, Show show, WindowMaker window = game_window) {
    const auto work = [&](Stage& stage, const Args& args) {
        show(stage, args);
        stage.shell.window.run();
    };
    return run_windowed(name, argc, argv, work, window);
}

}  // namespace quorvel
