#pragma once

#include "runtime/window.hpp"

namespace quorvel {

/// One colour, reaching far beyond the window on every side. Dark writing needs it, since the game clears its
/// window to black.
NodePtr flat_backdrop(const Window& window, vec3 color);

}  // namespace quorvel
