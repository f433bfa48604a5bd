#pragma once

#include <vector>

#include "board/puzzle.hpp"
#include "runtime/graphics/sprite.hpp"

namespace quorvel {

/// A square sprite for each puzzle, all in one texture, with one pixel to a tile and the board at the top
/// left. A board is cut off after 64 rows and columns.
std::vector<Sprite> gen_thumbnail_sprites(const std::vector<PuzzleState>& states);

}  // namespace quorvel
