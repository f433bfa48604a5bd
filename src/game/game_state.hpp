#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/drag_sound.hpp"
#include "game/tutorial.hpp"
#include "game/undo_button.hpp"
#include "view/tile_drag.hpp"

namespace quorvel {

/// What the game screen is handed along with a puzzle. Real play and a play-test differ in nothing else.
struct Play {
    /// Whether the player's record is read, changed and saved. Hints and one-time tips depend on it.
    bool recorded = false;

    std::optional<TutorialText> caption;

    /// Each opens another screen. Without `on_menu` there is no menu button.
    std::function<void()> on_menu;
    std::function<void(const PuzzleState&)> on_cleared;
};

/// The game screen: its root node, which owns all that is known about the puzzle being played.
struct GameState final : Node {
    GameState(Stage& game_stage, std::shared_ptr<PuzzleState> puzzle, Play handed);

    Stage& stage;
    Shell& shell;
    const std::shared_ptr<PuzzleState> state;
    const Play play;
    const WindowShape built_for;

    BoardView view;
    const PackColors& palette;
    const std::shared_ptr<UndoButton> undo_button;

    std::optional<TileDrag> drag;
    DragSound drag_sound;

    bool running_ani = false;  ///< The board is sliding in or the hint popup is open, so input waits.
    bool is_clear = false;     ///< The last move has been made. The screen is about to be left.

    std::optional<int> solution_step;  ///< The step that the hand shows, from 1.
    int tutorial_step = 1;             ///< One more than the moves made on this screen.
};

/// Shows a puzzle, its board in place or sliding in. Its screen is then the only child of the root scene.
void init_game(Stage& stage, std::shared_ptr<PuzzleState> state, Play play, bool no_ani);

}  // namespace quorvel
