#pragma once

#include "board/puzzle.hpp"
#include "runtime/data/json.hpp"

namespace quorvel {

/// The stored form of a puzzle, the same in level files, the editor's drafts and the player's record.
Json puzzle_to_json(const PuzzleState& state);

/// The same written as JSON text, far sooner than by way of puzzle_to_json when the undo stack is long.
std::string puzzle_json_text(const PuzzleState& state);

/// Throws DataError unless the record fits together. Unknown fields are kept, at every level.
PuzzleState puzzle_from_json(const Json& record);

}  // namespace quorvel
