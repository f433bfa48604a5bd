#pragma once

#include <string>
#include <vector>

#include "support/host/driver.hpp"
#include "view/stage.hpp"

namespace quorvel {

/// A shell and a stage on the tests' host, with nothing in the scene.
struct StageRig {
    explicit StageRig(const WindowSettings& settings = desktop_window(game_window),
                      const DataFiles& files = DataFiles::beside_program())
        : shell(host, files, settings), stage(shell), driver(host, shell.window) {}

    /// The window that a program asks for on a desktop, given no arguments.
    static WindowSettings desktop_window(WindowSettings (*window)(Platform, std::vector<std::string>&)) {
        std::vector<std::string> args;
        return window(Platform::Desktop, args);
    }

    TestHost host;
    Shell shell;
    Stage stage;
    Driver driver;
};

}  // namespace quorvel
