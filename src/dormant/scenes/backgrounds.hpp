#pragma once

#include <functional>

#include "runtime/data/random.hpp"
#include "runtime/window.hpp"

namespace quorvel {

/// The background colour, reaching far beyond the window on every side.
NodePtr create_bg(const Window& window);

/// Grains of the background colour that blow away from `area`. Calls `ondone` when the last is gone.
NodePtr make_sand(Random& random, const Rect& area, std::function<void()> ondone);

/// Water to the left of a wavy shore that runs up the middle of the window.
NodePtr sea();

}  // namespace quorvel
