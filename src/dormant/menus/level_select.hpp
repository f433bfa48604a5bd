#pragma once

#include <functional>
#include <vector>

#include "dormant/menus/menu_kit.hpp"

namespace quorvel {

/// What a level grid offers. Levels count from 1, and all the sprites share one texture.
struct LevelChoice {
    std::vector<Sprite> sprites;  ///< A picture for each level.
    Sprite complete_sprite;       ///< Laid over the picture of a completed level.
    std::function<bool(int level)> is_complete;
    std::function<bool(int level)> is_unlocked;  ///< A locked level is a silhouette, and cannot be selected.
    std::function<void(int level)> onselect;
};

/// Pictures in three columns, with the row of level `focus` as near the top as it can be. Rows that overflow
/// `area` scroll, by a drag or by the arrows beside them; clipping them is left to the caller.
NodePtr make_level_select(const MenuKit& kit, LevelChoice levels, const Rect& area, int focus = 1);

}  // namespace quorvel
