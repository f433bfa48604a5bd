#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "game/game_state.hpp"
#include "home/home_screen.hpp"
#include "support/host/driver.hpp"

namespace quorvel {

/// The whole game on the tests' host, played through the pointer.
class GameRig {
public:
    explicit GameRig(Platform platform = Platform::Desktop) : host(platform) {}

    TestHost host;
    DataFiles files = DataFiles::beside_program();  ///< A test may hand the game data files of its own.
    std::vector<std::string> args;
    Addresses addresses{"https://quorvel.example/quorvel/privacy.html"};

    /// Starts the game on whatever is stored. A game that is running is dropped without a word, as by a kill.
    void start();

    /// Starts on a record in which `pack_num` is the newest pack, after `change` has had its way with it.
    void start_in_pack(int pack_num, const std::function<void(GlobalState&)>& change = {});

    /// Starts with the given board in progress, as puzzle 1 of the newest pack. Pack 3 gives it no caption.
    void start_with_board(PuzzleState board, int pack_num = 3);

    App& app() { return *app_; }
    Shell& shell() { return app_->shell; }
    Driver& driver() { return *driver_; }
    GlobalState& record() { return shell().global_state; }

    /// The record as the next start would find it. Throws if it does not load as sound.
    GlobalState stored_record();

    template <class Kind = Node>
    Kind* find(std::string_view tag = {}) {
        return shell().root_scene.find<Kind>(tag);
    }

    /// These throw when that screen is not there.
    GameState& game();
    HomeScreen& home();

    /// Whether a screen of that kind is the only one, with no slide under way.
    template <class Screen>
    bool shows() {
        const auto& screens = shell().root_scene.children();
        return screens.size() == 1 && dynamic_cast<Screen*>(screens.front().get());
    }

    vec2 center_of(Tile tile) { return game().view.layout.get_board_center(tile); }

    /// Drags a move the whole way and lets go, without waiting for what follows.
    void drag(const Move& move);

    /// Waits until a game screen takes input, or the home screen is there.
    void settle();
    void play(const Move& move);

    /// Plays the stored solution of the puzzle on view.
    void solve();
    void press_undo() { driver().tap({0, shell().window.safe().bottom + 50}); }

    /// Waits until the home screen has done its opening work, touching the lock if there is one to break.
    void wait_for_list();

    /// Where the middle of a pack's band is on the screen.
    vec2 band_center(int pack_num);
    void open_puzzle(int puzzle_num);

private:
    std::unique_ptr<App> app_;
    std::optional<Driver> driver_;
};

}  // namespace quorvel
