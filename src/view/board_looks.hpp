#pragma once

#include <functional>

#include "board/puzzle.hpp"
#include "shell/shell.hpp"
#include "view/palette.hpp"

namespace quorvel {

/// How one code is drawn.
struct Look {
    vec3 color1;
    vec3 color2;
    float pattern = 0;  ///< Where its strip starts in the tile texture.
};

/// How one board is drawn.
struct BoardLooks {
    PackColors palette;
    vec2 bg_offset;
    std::function<Look(Code)> of;  ///< Answers for every code.
};

/// The distinct codes of the position before the first move, ascending, so that no colour changes in play.
std::vector<Code> compute_required_colors(const PuzzleState& state);

/// The looks that the puzzle's pack gives it. A level outside any pack is drawn as pack 2 would draw it.
BoardLooks pack_looks(Shell& shell, const PuzzleState& state);

}  // namespace quorvel
