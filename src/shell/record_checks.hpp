#pragma once

#include "generator/pack.hpp"

namespace quorvel {

// A stored puzzle is only played if it can be shown and won. Each check throws a DataError that gives the
// cause.

/// A pack's puzzles are unplayed, and each is in its own slot.
void check_pack_puzzles(const PackRecord& pack, const PackSource& source);

/// The puzzle belongs to an open pack, and its history leads from a sound start to its board. A last move
/// whose matches were still being removed is finished.
void check_puzzle_in_progress(PuzzleState& puzzle, int latest_pack, const PackSource& source);

}  // namespace quorvel
