#pragma once

#include <string>
#include <vector>

#include "support/host/driver.hpp"
#include "view/stage.hpp"

namespace quorvel {

/// A shell and a stage on the tests' host, with nothing in the scene.
struct StageRig {
    explicit StageRig(const WindowSettings& settings = default_window())
        : shell(host, DataFiles::beside_program(), settings), stage(shell), driver(host, shell.window) {}

    static WindowSettings default_window() {
        std::vector<std::string> args;
        return game_window(Platform::Desktop, args);
    }

    TestHost host;
    Shell shell;
    Stage stage;
    Driver driver;
};

}  // namespace quorvel
