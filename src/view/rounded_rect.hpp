#pragma once

#include "runtime/scene/picture.hpp"

namespace quorvel {

/// A filled rectangle with rounded corners, between two opposite corners given in any order.
std::shared_ptr<Picture> rounded_rect(const SpriteAtlas& sprites, vec2 corner1, vec2 corner2, Color color);

}  // namespace quorvel
