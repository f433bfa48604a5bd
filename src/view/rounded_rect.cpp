/*
 * Covers a rectangle with seven quads that meet without overlapping, so a translucent colour is
 * not blended twice: four corners, a strip between the top two, one between the bottom two, and a
 * full-width band in the middle.
 */
#include "view/rounded_rect.hpp"

#include <algorithm>

namespace quorvel {

std::shared_ptr<Picture> rounded_rect(const SpriteAtlas& sprites, vec2 corner1, vec2 corner2, Color color) {
    constexpr float radius = 8;
    const vec2 low = glm::min(corner1, corner2);
    const vec2 high = glm::max(corner1, corner2);
    // The radius shrinks to half the shorter side, so the corners never cross. A 10 by 40
    // rectangle gets r = 5, and its top and bottom strips then have no width.
    const float r = std::min({radius, (high.x - low.x) / 2, (high.y - low.y) / 2});
    const Rect outer{low.x, low.y, high.x, high.y};
    const Rect inner{low.x + r, low.y + r, high.x - r, high.y - r};

    // The sprite is a top left corner; a quad whose edges are given the other way round mirrors it.
    const Rect corner = sprites["corner"].uv;
    const Rect filler = sprites["filler"].uv;
    auto picture = sprite_node(sprites["filler"], color);
    picture->quads = {picture_quad({outer.left, inner.top, inner.left, outer.top}, corner),
                      picture_quad({outer.right, inner.top, inner.right, outer.top}, corner),
                      picture_quad({outer.left, inner.bottom, inner.left, outer.bottom}, corner),
                      picture_quad({outer.right, inner.bottom, inner.right, outer.bottom}, corner),
                      picture_quad({inner.left, inner.top, inner.right, outer.top}, filler),
                      picture_quad({inner.left, outer.bottom, inner.right, inner.bottom}, filler),
                      picture_quad({outer.left, inner.bottom, outer.right, inner.top}, filler)};
    return picture;
}

}  // namespace quorvel
