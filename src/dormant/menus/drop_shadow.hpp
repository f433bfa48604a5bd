#pragma once

#include "dormant/menus/menu_kit.hpp"

namespace quorvel {

/// The soft shadow that a panel casts below and to the right of itself, on the background colour.
NodePtr drop_shadow(const MenuKit& kit, const Rect& panel);

}  // namespace quorvel
