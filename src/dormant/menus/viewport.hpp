#pragma once

#include "runtime/window.hpp"

namespace quorvel {

/// Draws `child` where it would be drawn anyway, but only inside `area`.
NodePtr create_viewport(const Window& window, const Rect& area, NodePtr child);

}  // namespace quorvel
