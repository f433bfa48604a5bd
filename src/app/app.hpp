#pragma once

#include <string>
#include <vector>

#include "game/game.hpp"
#include "home/home.hpp"

namespace quorvel {

/// The whole game: the one place where its screens are wired to each other. Once made it has its first screen
/// up, and needs only the frames of `shell.window`.
struct App {
    /// The host must outlive the game.
    App(Host& host, DataFiles files, std::vector<std::string> args, Addresses addresses);

    Shell shell;
    Stage stage;
    Game game;
    Home home;
};

/// The addresses that this build was configured with. Unless a host was set for the privacy page, it is the
/// one shipped with the game, below the address `own_pages`.
Addresses configured_addresses(const std::string& own_pages);

/// The address of the pages shipped with the game, as files of this machine.
std::string local_pages(const DataFiles& files);

}  // namespace quorvel
