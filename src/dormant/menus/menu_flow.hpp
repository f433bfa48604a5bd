#pragma once

#include <functional>
#include <string>

#include "dormant/menus/menu_kit.hpp"

namespace quorvel {

/// What the dormant screens are handed: their kit, and their ways back into the game. It must outlive them.
struct MenuFlow {
    MenuKit kit;
    std::string privacy_address;
    std::function<void(bool no_ani)> show_packselect;  ///< Opens the home screen, at once or sliding in.
    std::function<void()> resume;  ///< Opens the puzzle in progress, or the home screen when there is none.
};

}  // namespace quorvel
