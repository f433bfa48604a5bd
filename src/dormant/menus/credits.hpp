#pragma once

#include "dormant/menus/menu_flow.hpp"

namespace quorvel {

/// Rolls the credits up the window, or lets the pointer drag them, and then opens the main menu.
void show_credits(const MenuFlow& flow);

}  // namespace quorvel
