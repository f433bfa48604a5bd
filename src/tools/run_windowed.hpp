#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/host/desktop/desktop_host.hpp"
#include "tools/run_tool.hpp"
#include "view/stage.hpp"

namespace quorvel {

/// Runs a tool that needs the game's window, as `work(stage, args)`. The tool has a record of its own that
/// lives only in memory, so it can neither see nor harm the player's.
template <class Work>
int run_windowed(std::string_view name, int argc, char** argv, Work work,
                 WindowSettings (*window)(Platform, std::vector<std::string>&) = game_window) {
    return run_tool(name, [&] {
        std::vector<std::string> args(argv + 1, argv + argc);
        const auto host = make_desktop_host(std::make_unique<MemoryStorage>());
        Shell shell(*host, DataFiles::beside_program(), window(host->platform(), args));
        Stage stage(shell);
        work(stage, args);
    });
}

}  // namespace quorvel
