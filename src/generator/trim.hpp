#pragma once

#include "board/puzzle.hpp"

namespace quorvel {

/// Drops the empty outer rows and columns and the ring places that no tile uses, and moves the solution
/// along. A board without tiles becomes one empty place of depth 1.
void trim_level(PuzzleState& state);

}  // namespace quorvel
