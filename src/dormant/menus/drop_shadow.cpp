/*
 * Tiles two sprites along a panel's bottom and right sides to form its shadow. The offset grid of
 * tiles has the panel's size, but only three corners and the edges between them get quads, in one
 * batch with one texture.
 */
#include "dormant/menus/drop_shadow.hpp"

#include <glm/exponential.hpp>

#include "runtime/scene/drawing.hpp"
#include "shell/widgets.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

constexpr vec2 shadow_offset{5, -5};

// Each corner takes the texture coordinates of the next and keeps its position.
Quad<PictureVertex> turned_clockwise(const Quad<PictureVertex>& upright) {
    Quad<PictureVertex> quad = upright;
    for (std::size_t corner = 0; corner < 4; ++corner) quad[corner].uv = upright[(corner + 1) % 4].uv;
    return quad;
}

// Left and right change places, which flips the picture for the bottom left corner.
Rect mirrored(const Rect& area) { return {area.right, area.bottom, area.left, area.top}; }

}  // namespace

NodePtr drop_shadow(const MenuKit& kit, const Rect& panel) {
    // Upright, an edge fades out to the right, and a corner to the right and upwards.
    const Sprite& edge = kit.shell.sprites["menu_shadow_edge"];
    const Sprite& corner = kit.shell.sprites["menu_shadow_corner"];

    // Rounded up, so tiles shrink to fit rather than stretch: for a panel 360 wide and an edge 50
    // wide, 7.2 becomes 8 tiles of 45.
    const ivec2 tiles = glm::ceil(panel.size() / (edge.size.x * art_scale));
    const ivec2 last = tiles - 1;
    const auto tile = [&](int column, int row) {
        const vec2 size = panel.size() / vec2(tiles);
        const vec2 low = vec2(panel.left, panel.bottom) + shadow_offset + vec2(column, row) * size;
        return Rect{low.x, low.y, low.x + size.x, low.y + size.y};
    };

    QuadBatch<PictureVertex> quads{turned_clockwise(picture_quad(mirrored(tile(0, 0)), corner.uv)),
                                   turned_clockwise(picture_quad(tile(last.x, 0), corner.uv)),
                                   picture_quad(tile(last.x, last.y), corner.uv)};
    for (int column = 1; column < last.x; ++column)
        quads.push_back(turned_clockwise(picture_quad(tile(column, 0), edge.uv)));
    for (int row = 1; row < last.y; ++row) quads.push_back(picture_quad(tile(last.x, row), edge.uv));

    // Raising channels between 0 and 1 to this power darkens them: 0.81 becomes 0.729.
    const Color shadow_tint = opaque(glm::pow(colors::bg_color, vec3(1.5F)));
    return bind_uniforms(
        {{"tex", edge.texture}, {"color", shadow_tint}},
        render_with({.program = &kit.menu_shadow, .blend = true}, draw_quads(std::move(quads))));
}

}  // namespace quorvel
