#pragma once

#include "game/game_state.hpp"

namespace quorvel {

/// Adds the help that the player's progress allows. Pack 1 has none. After it, an older pack's solutions may
/// be shown at will, and a puzzle of the newest pack has a hint button until its hint has been taken.
void offer_help(GameState& gs);

}  // namespace quorvel
