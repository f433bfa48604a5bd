#pragma once

#include <cmath>

#include "runtime/math.hpp"

namespace quorvel {

/// The board's camera sits at the origin and looks down -z with this vertical field of view.
inline constexpr float field_of_view = 50 * pi / 180;

/// The z at which the camera's view spans the window exactly. The tiles' front faces lie there, which makes
/// board units, window units and pointer positions the same numbers.
inline float board_depth(const Rect& window) { return -window.height() / 2 / std::tan(field_of_view / 2); }

}  // namespace quorvel
