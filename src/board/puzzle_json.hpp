#pragma once

#include "board/puzzle.hpp"
#include "runtime/data/json.hpp"

namespace quorvel {

/// The stored form of a puzzle, the same in level files, the editor's drafts and the player's record.
Json puzzle_to_json(const PuzzleState& state);

/// Throws DataError unless the record fits together. Unknown fields are kept, at every level.
PuzzleState puzzle_from_json(const Json& record);

}  // namespace quorvel
