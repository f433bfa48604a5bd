#include "tools/editor/canvas.hpp"

#include <cmath>

#include "runtime/scene/picture.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

/// What the buttons and the palettes leave free.
constexpr vec2 room{680, 480};

/// Left free around each ring, so that rings of one colour can be counted.
constexpr float ring_gap = 0.75F;

// The marks' texture has a square for each CodeKind, from the foot up, and is blank above them.
constexpr int mark_size = 64;
constexpr int mark_slots = 8;

/// `along` runs from the middle of a side to 1 at its corners, `across` from its inner edge to 1 at its
/// outer.
bool is_marked(CodeKind kind, float along, float across) {
    switch (kind) {
        case CodeKind::Dot: return along < 0.25F && across > 0.2F;
        case CodeKind::Fixed: return glm::fract(3 * along + 0.2F) < 0.4F;
        case CodeKind::Entangled: return across > 0.3F && across < 0.7F;
        default: return false;
    }
}

TexturePtr marks_texture() {
    Image image(mark_size, mark_size * mark_slots, Image::Grey);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const vec2 place = (vec2(x, y % mark_size) + 0.5F) / static_cast<float>(mark_size);
            if (is_marked(static_cast<CodeKind>(y / mark_size), std::abs(2 * place.y - 1), place.x))
                *image.pixel(x, y) = 255;
        }
    }
    return std::make_shared<Texture>(image);
}

/// The whole of a kind's square, whatever the ring's size, and not mirrored.
RingStrip mark_strip(CodeKind kind, const RingBounds& ring) {
    const float middle = (static_cast<float>(kind) + 0.5F) / mark_slots;
    const float outer = 0.5F / mark_slots;
    const float inner = outer * ring.inner / ring.outer;
    return {0, middle - outer, middle + outer, middle - inner, middle + inner, 0};
}

/// A side without a code is blank paper. A mark that would vanish on its own colour is black or white.
Look look_of(Code code) {
    if (code == 0) return {white, white};
    const vec3 first = colors::tile_color(display_color1(code));
    const vec3 second = colors::tile_color(display_color2(code));
    return {first, first == second ? vec3(contrasting(first)) : second};
}

}  // namespace

Canvas::Canvas(Stage& stage, PuzzleState& level)
    : view(stage, level, {.of = look_of}, room),
      node(group(rect_node(view.layout.area, white), view.board_node)) {
    stage.shadow_map.clear_shadow_map();
    view.backdrop->hidden = true;
    view.camera->set("tile_tex", marks_texture());
    refresh();
}

void Canvas::refresh() {
    view.refresh_board();
    for_each_tile(view.state, [this](Tile tile) {
        for (int k = 1; k <= view.state.depth; ++k) paint({tile.row, tile.col, k});
    });
}

void Canvas::paint(RingPlace ring) {
    const Ring codes = get_ring(view.state, ring.row, ring.col, ring.k);
    if (codes == Ring{}) return;
    const RingQuads quads = view.ring_quads(ring);
    RingBounds bounds = view.rest_bounds(ring);
    bounds.outer -= ring_gap;
    // This also brings out a ring without a left side, which the view takes for empty.
    compute_ring_verts(quads, bounds);

    std::array<RingStrip, 4> strips{};
    for (const Side side : all_sides) {
        strips[side] = mark_strip(code_kind(codes[side]), bounds);
        const Look look = look_of(codes[side]);
        for (Quad<TileVertex>& quad : quads.subspan(side * quads_per_side, quads_per_side)) {
            for (TileVertex& vertex : quad) {
                vertex.color1 = look.color1;
                vertex.color2 = look.color2;
            }
        }
    }
    set_ring_uvs(quads, strips);
}

}  // namespace quorvel
