#pragma once

#include <optional>

#include "game/game_state.hpp"

// Showing a puzzle's solution, one move at a time.

namespace quorvel {

/// Adds the hand, which shows the move of `solution_step` over and over, up to `last_step` if there is one.
void create_solution_display(GameState& gs, std::optional<int> last_step = std::nullopt);

/// Adds the toggle that starts and ends the showing. To start it returns the board to its first position.
void create_solution_toggle(GameState& gs, bool start_solution_playback);

/// The hand goes on when the player has made its move, either way round, and stops at any other.
void track_solution(GameState& gs, const Move& played);

}  // namespace quorvel
