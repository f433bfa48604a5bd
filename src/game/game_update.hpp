#pragma once

#include "game/game_state.hpp"

namespace quorvel {

/// One frame of play: turns the pointer into moves and undos, and advances the board's animation.
void game_update(GameState& gs);

/// Ends a running board animation at once. False when that cleared the board: the screen has then been left,
/// and nothing more may be done to its puzzle.
[[nodiscard]] bool finish_animation(GameState& gs);

/// Makes the undo button pulse while the position looks lost, with a tip the first time ever.
void set_undo_pulse(GameState& gs);

}  // namespace quorvel
