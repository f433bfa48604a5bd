#pragma once

#include <functional>
#include <optional>

#include "runtime/scene/drawing.hpp"
#include "runtime/scene/transforms.hpp"
#include "view/board_layout.hpp"
#include "view/board_looks.hpp"
#include "view/ring_mesh.hpp"
#include "view/stage.hpp"

namespace quorvel {

struct BoardAnimation {
    Routine steps;
    /// Called once the view has let go of the animation, so it may start another.
    std::function<void()> ondone;
};

/// One puzzle drawn as solid rings before its pack's backdrop.
///
/// The cells are the truth: the view learns of a change only when it is told to refresh, and every pose
/// starts from the rings' places at rest, never from the pose before.
class BoardView {
public:
    /// The puzzle must outlive the view, and keep its size.
    BoardView(Stage& stage, PuzzleState& puzzle);
    BoardView(Stage& stage, PuzzleState& puzzle, BoardLooks board_looks,
              vec2 room = BoardLayout::largest_board);
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    /// Puts a tile at rest, with the colours and patterns of its cells.
    void refresh_tile_uvs_and_verts(Tile tile);
    void refresh_board();

    RingBounds rest_bounds(RingPlace ring) const;

    /// An empty ring stays out of sight whatever it is told.
    void set_ring_verts(RingPlace ring, const RingBounds& bounds);
    void transform_ring(RingPlace ring, const mat4& from_rest);
    void set_ring_uvs(RingPlace ring, float growth = 1);

    /// A ring has the colours of its left side's code all round, until one side is given another.
    void set_ring_colors(RingPlace ring);
    void set_side_color2(RingPlace ring, Side side, vec3 color);

    /// For whoever paints a ring in a way of their own. That lasts until its tile is refreshed.
    RingQuads ring_quads(RingPlace ring);

    /// Renders the shadow map if the board has changed or moved since it last did.
    void refresh_shadows();

    /// Advances the animation, if there is one, by a frame.
    void step_animation(double dt);

    /// Runs the animation, and those it leads to, to the end.
    void finish_animation();

    PuzzleState& state;
    const BoardLayout layout;
    const BoardLooks looks;
    std::optional<BoardAnimation> animation;

    // The nodes, from the outside in.
    std::shared_ptr<Translate> board_node;       ///< All of it. The shadows follow when it is moved.
    std::shared_ptr<Bind> camera;                ///< Binds the projection `P`.
    NodePtr backdrop;                            ///< Tagged "bg".
    std::shared_ptr<Translate> board_translate;  ///< Sets the rings at their distance from the camera.
    std::shared_ptr<Render> board_prog;

private:
    bool is_empty(RingPlace ring) const { return ring_is_empty(state, ring.row, ring.col, ring.k); }
    void build_nodes();

    Stage& stage_;
    std::shared_ptr<QuadBatch<TileVertex>> quads_;
    std::shared_ptr<Translate> shadow_node_;
    bool rendered_shadow_map_ = false;
};

}  // namespace quorvel
