#pragma once

#include <filesystem>
#include <iosfwd>

#include "board/puzzle.hpp"
#include "view/stage.hpp"

namespace quorvel {

/// Writes a puzzle's thumbnail as a PNG of `sz` pixels a side.
void thumbgen(Stage& stage, const PuzzleState& state, const std::filesystem::path& filename,
              Color bg = Color(0), int sz = 166);

/// Writes <name>.png for every puzzle level into a folder, which is made if need be.
void gen_thumbnails(Stage& stage, const std::filesystem::path& folder, std::ostream& out);

}  // namespace quorvel
