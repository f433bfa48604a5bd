/*
 * Builds the shell, the stage and both screens, then connects the screens through callbacks: the
 * game opens pack selection on the home screen, which hands a puzzle back for play. Two helpers
 * work out page addresses, from hosts set at build time or from the local asset folder.
 */
#include "app/app.hpp"

#include <cctype>

#include <fmt/format.h>

#include "runtime/scene/actions.hpp"

namespace quorvel {
namespace {

/// Android tells the size of its screen late.
constexpr double android_start_delay = 2;

}  // namespace

// The game's callback uses `home`, which is made after `game`, so it must not be called while the
// game is still being constructed.
App::App(Host& host, DataFiles files, std::vector<std::string> args, Addresses addresses)
    : shell(host, std::move(files), game_window(host.platform(), args)),
      stage(shell),
      game(stage, [this](bool no_ani) { home.show_packselect(no_ani); }),
      home(stage, std::move(addresses), [this](const PuzzleState& puzzle) {
          // The game gets its own copy, so play does not alter the puzzle that was passed in.
          game.continue_game(std::make_shared<PuzzleState>(puzzle), true);
      }) {
    const auto start = [this] { game.start_main(true); };
    if (host.platform() == Platform::Android)
        shell.root_scene.run(series(delay(android_start_delay), call(start)));
    else start();
}

Addresses configured_addresses(const std::string& own_pages) {
    const std::string privacy_host = QUORVEL_PRIVACY_HOST;
    const std::string signup_host = QUORVEL_SIGNUP_HOST;
    Addresses addresses{(privacy_host.empty() ? own_pages : privacy_host) + "/quorvel/privacy.html"};
    if (!signup_host.empty()) addresses.signup = "https://" + signup_host + "/embedded-ios/";
    return addresses;
}

std::string local_pages(const DataFiles& files) {
    std::string address = "file://";
    for (const unsigned char c :
         std::filesystem::absolute(files.path("assets/pages")).lexically_normal().string()) {
        const bool plain =
            std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string::npos;
        // A space, byte 32, becomes %20.
        address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return address;
}

}  // namespace quorvel
