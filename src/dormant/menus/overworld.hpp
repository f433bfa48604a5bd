#pragma once

#include "dormant/menus/menu_kit.hpp"

namespace quorvel {

/// The sketch of a map: a grid of numbers whose size the current pack decides. It logs the one that is
/// pressed.
void show_overworld(const MenuKit& kit);

}  // namespace quorvel
