#pragma once

#include "view/stage.hpp"

// Two loops on a full board of random colours, seen through a wide lens. Enter starts them.

namespace quorvel {

/// Random pairs of tiles turn over, and leave trails.
void show_demo1(Stage& stage);

/// All the tiles fly away at once, again and again.
void show_demo2(Stage& stage);

}  // namespace quorvel
