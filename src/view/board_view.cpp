/*
 * Keeps a puzzle's rings as one batch of quads and builds the nodes that draw them, both on screen
 * and into the shadow map. Refreshing copies the cells into the quads, and poses then rewrite
 * single rings. Each change of place marks the shadow map as stale, to be rendered again when
 * shadows are next refreshed. The view also owns the running animation and calls its completion
 * function.
 */
#include "view/board_view.hpp"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "view/camera.hpp"

namespace quorvel {
namespace {

constexpr float near_plane = 100;

/// Behind the camera.
constexpr float parking_depth = 10000;

// How far the backdrop lies behind the depth at which the rings are set.
constexpr float backdrop_distance = 75;
constexpr float backdrop_reach = 2000;
// How much of the pattern's texture coordinates a stretch as wide as the window covers.
constexpr float backdrop_uv_per_window = 4.2F;

/// Longer than any one step of any animation.
constexpr double finishing_step = 100;

// The attribute list names the members in the order they are laid out, with the number of floats
// in each.
struct BackdropVertex {
    vec3 vert;
    vec2 uv;
    vec3 color1;
    vec3 color2;

    static constexpr std::array<VertexAttribute, 4> attributes{
        {{"vert", 3}, {"uv", 2}, {"color1", 3}, {"color2", 3}}};
};

QuadBatch<BackdropVertex> backdrop_quad(const PackColors& palette, float window_width, float z) {
    // It must still fill a very wide window when the board has slid a whole width aside.
    const float reach = std::max(backdrop_reach, 1.6F * window_width);
    // Maps the unit square to the quad: (0, 0) becomes the corner at minus `reach`. In a window
    // 400 wide, with a reach of 2000, the texture coordinates run from 0 to 42.
    const auto corner = [&](vec2 unit) {
        const vec2 uv = unit * 2.0F * reach / window_width * backdrop_uv_per_window;
        return BackdropVertex{vec3((2.0F * unit - 1.0F) * reach, z), uv, palette.bg1, palette.bg2};
    };
    return {{corner({0, 1}), corner({0, 0}), corner({1, 0}), corner({1, 1})}};
}

std::shared_ptr<Translate> at_depth(float z, NodePtr child) {
    auto node = translate({0, 0}, std::move(child));
    node->z = z;
    return node;
}

}  // namespace

BoardView::BoardView(Stage& stage, PuzzleState& puzzle)
    : BoardView(stage, puzzle, pack_looks(stage.shell, puzzle)) {}

BoardView::BoardView(Stage& stage, PuzzleState& puzzle, BoardLooks board_looks, vec2 room)
    : state(puzzle),
      layout(puzzle, room),
      looks(std::move(board_looks)),
      stage_(stage),
      quads_(
          std::make_shared<QuadBatch<TileVertex>>(puzzle.cells.size() / all_sides.size() * quads_per_ring)) {
    // The quads are filled from the cells before any node draws them.
    refresh_board();
    build_nodes();
}

void BoardView::build_nodes() {
    const Rect& window = stage_.shell.window.bounds();
    const float z_cam = board_depth(window);
    const float bg_z = z_cam - backdrop_distance;

    const auto plane = draw_quads(backdrop_quad(looks.palette, window.width(), bg_z));
    // The backdrop hangs under the same outer node as the rings, so it slides along when the board
    // is moved.
    backdrop = tagged("bg", bind_uniforms({{"tile_tex", stage_.bg_pattern}, {"patoffset", looks.bg_offset}},
                                          render_with({.program = &stage_.shaders.bg}, plane)));
    board_prog = render_with({.program = &stage_.shaders.board}, draw_quads(quads_));
    board_translate = at_depth(z_cam, board_prog);

    // With a far plane behind the camera, depth still grows with distance and nothing is ever too far.
    const mat4 projection =
        glm::perspective(field_of_view, window.width() / window.height(), near_plane, bg_z + 1);
    camera = bind_uniforms({{"P", projection},
                            {"tile_tex", stage_.tile_tex},
                            {"SH", stage_.shadow_map.shadow_mat()},
                            {"stex", stage_.shadow_map.shadow_tex()},
                            {"noise_tex", stage_.bg_noise}},
                           group(backdrop, board_translate));
    board_node = translate({0, 0}, render_with({.depth_test = true}, camera));

    // Only faces turned away from the light are rendered, so that no lit face shadows itself.
    const auto casters = at_depth(z_cam, render_with({.cull = Cull::Front}, draw_quads(quads_)));
    shadow_node_ = translate({0, 0}, bind_uniforms({{"noise_tex", stage_.bg_noise}}, casters));
}

void BoardView::refresh_tile_uvs_and_verts(Tile tile) {
    for (int k = 1; k <= state.depth; ++k) {
        const RingPlace ring{tile.row, tile.col, k};
        set_ring_verts(ring, rest_bounds(ring));
        set_ring_uvs(ring);
        set_ring_colors(ring);
    }
}

void BoardView::refresh_board() {
    for_each_tile(state, [this](Tile tile) { refresh_tile_uvs_and_verts(tile); });
}

// Ring 1 is the outermost. With a tile radius of 30 and depth 3 it spans 30 to 20, and ring 3
// spans 10 to 0, which leaves no hole.
RingBounds BoardView::rest_bounds(RingPlace ring) const {
    const auto half_size = [this](int bands) {
        return layout.tile_r * static_cast<float>(bands) / static_cast<float>(state.depth);
    };
    return {layout.get_board_center(ring.tile()), half_size(state.depth - ring.k + 1),
            half_size(state.depth - ring.k)};
}

void BoardView::set_ring_verts(RingPlace ring, const RingBounds& bounds) {
    RingBounds shown = bounds;
    if (is_empty(ring)) shown.front = parking_depth;
    compute_ring_verts(ring_quads(ring), shown);
    // The view's own changes of place all pass through here, including those of `transform_ring`,
    // so this is where the shadow map becomes stale. Colours and patterns do not affect it.
    rendered_shadow_map_ = false;
}

void BoardView::transform_ring(RingPlace ring, const mat4& from_rest) {
    // Going back to rest first keeps transforms from piling up from frame to frame.
    set_ring_verts(ring, rest_bounds(ring));
    // An empty ring has just been parked out of sight, and a transform could bring it back into
    // view.
    if (is_empty(ring)) return;
    for (Quad<TileVertex>& quad : ring_quads(ring))
        for (TileVertex& vertex : quad) vertex.vert = from_rest * vec4(vertex.vert, 1);
}

void BoardView::set_ring_uvs(RingPlace ring, float growth) {
    if (is_empty(ring)) return;
    const Ring codes = get_ring(state, ring.row, ring.col, ring.k);
    std::array<RingStrip, 4> strips{};
    // Each side takes the pattern of its own code, unlike the colours, which come from the left
    // side alone.
    for (const Side side : all_sides)
        strips[side] = ring_strip(looks.of(codes[side]).pattern, state.depth, ring.k, growth);
    // Qualified to reach the free function, which the member of the same name hides.
    quorvel::set_ring_uvs(ring_quads(ring), strips);
}

void BoardView::set_ring_colors(RingPlace ring) {
    if (is_empty(ring)) return;
    const Look look = looks.of(get_ring(state, ring.row, ring.col, ring.k)[Left]);
    for (Quad<TileVertex>& quad : ring_quads(ring)) {
        for (TileVertex& vertex : quad) {
            vertex.color1 = look.color1;
            vertex.color2 = look.color2;
        }
    }
}

void BoardView::set_side_color2(RingPlace ring, Side side, vec3 color) {
    // A ring's quads are grouped by side, so side 2 starts after two sides' worth of them.
    for (Quad<TileVertex>& quad : ring_quads(ring).subspan(side * quads_per_side, quads_per_side))
        for (TileVertex& vertex : quad) vertex.color2 = color;
}

RingQuads BoardView::ring_quads(RingPlace ring) {
    // Ring indices start at 1 and advance by one for each side. With four sides, index 9 has (9 -
    // 1) / 4 = 2 rings before it.
    const std::size_t rings_before =
        (get_ring_index(state, ring.row, ring.col, ring.k) - 1) / all_sides.size();
    return RingQuads(&(*quads_)[rings_before * quads_per_ring], quads_per_ring);
}

void BoardView::refresh_shadows() {
    // The shadow map stays good while no ring has changed place and the board has not moved since
    // it was rendered.
    if (rendered_shadow_map_ && shadow_node_->position == board_node->position) return;
    shadow_node_->position = board_node->position;
    stage_.shadow_map.render_shadowmap(shadow_node_);
    rendered_shadow_map_ = true;
}

void BoardView::step_animation(double dt) {
    // Goes on only when the step reports that the routine has ended.
    if (!animation || !animation->steps.step(dt)) return;
    // Taken out before the animation is dropped, because the call may store a new one. Resetting
    // afterwards would throw that away.
    const std::function<void()> ondone = std::move(animation->ondone);
    animation.reset();
    if (ondone) ondone();
}

// Loops because a completion function can start a further animation; one that always did so would
// keep this from returning.
void BoardView::finish_animation() {
    while (animation) step_animation(finishing_step);
}

}  // namespace quorvel
