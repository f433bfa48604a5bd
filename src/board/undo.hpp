#pragma once

#include <vector>

#include "board/puzzle.hpp"

namespace quorvel {

/// Notes a move that is about to be made. Only mode "puzzle" keeps a history.
void push_undo_step(PuzzleState& state, const Move& move, const std::vector<MatchRecord>& matches);

/// Takes back the last move, of which there must be one, and gives the matches it had made.
std::vector<MatchRecord> undo_move(PuzzleState& state);

/// The puzzle as it was before its first move.
PuzzleState start_position(PuzzleState state);

}  // namespace quorvel
