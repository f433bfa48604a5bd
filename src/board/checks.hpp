#pragma once

#include "board/puzzle.hpp"

namespace quorvel {

// Each check throws a DataError that gives the cause.

/// Sizes, cells, codes and steps agree, so that the rules can be run on the record. That is all an editor's
/// draft has to satisfy, and what the other checks take for granted.
void check_fits_together(const PuzzleState& state);

/// Every ring has all its sides or none, and none lies inside an empty place.
void check_rings_are_whole(const PuzzleState& state);

/// Every one of the moves stands, and the last leaves the board clear.
void check_clears_board(PuzzleState state, const std::vector<SolutionStep>& moves);

}  // namespace quorvel
