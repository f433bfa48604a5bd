#pragma once

#include <vector>

#include "board/puzzle.hpp"
#include "board/tile_set.hpp"

namespace quorvel {

/// Every tile that stands in a group of at least `match_sz`, group after group. Tiles belong together where
/// their outer rings touch with matching sides, so one group may hold several colours. A tile with an
/// unpaired dot joins nothing, unless `ignore_dots` lets every side match by its colour.
std::vector<MatchRecord> detect_matches(const PuzzleState& state, bool ignore_dots = false);

/// Whether a group of at least `match_sz` holds a tile of `starts`, by the rules of detect_matches.
bool has_match_through(const PuzzleState& state, const TileSet& starts);

/// The islands of the board: the filled tiles, in sets joined through their sides. A tile leaves its island
/// only in a match, so no move takes it to another.
std::vector<std::vector<Tile>> islands(const PuzzleState& state);

/// A quick guess that the position is lost: some island of tiles shows a code too few times for a match. It
/// sees only the left sides of outer rings, so it can be wrong about nested and special rings.
bool state_obviously_impossible(const PuzzleState& state);

}  // namespace quorvel
