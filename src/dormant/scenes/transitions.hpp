#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "view/board_view.hpp"

namespace quorvel {

/// Poses a whole board on its way out of view, from its rest at `t` 0 to the effect's end at 1. The values of
/// `t` may come in any order.
using Transition = std::function<void(BoardView& view, float t)>;

std::vector<std::string_view> transition_names();

/// The effect of that name, for that one board. Throws std::invalid_argument when there is none.
Transition make_transition(std::string_view name, const BoardView& view, Random& random);

/// The effect that a board leaves by, which is always "rot1".
Transition get_transition(const BoardView& view, Random& random);

}  // namespace quorvel
