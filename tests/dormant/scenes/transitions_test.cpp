/*
 * Compares posed tiles corner by corner, and whole pictures, on a small board. The corners method
 * reads a tile's points out of the draw list, so a pose set by hand and one made by a transition
 * can be laid side by side. A transition at 0 is the board at rest. The view keeps its last pose,
 * so a test has to bring it back to rest before the next comparison.
 */
#include "dormant/scenes/transitions.hpp"

#include <cstring>

#include "dormant/looking.hpp"
#include "dormant/scenes/shown_board.hpp"
#include "support/boards.hpp"
#include "view/board_animations.hpp"

namespace quorvel {
namespace {

/// A full board of three rows and three columns.
struct Transitions : testing::Test, StageRig {
    Transitions() { shell.root_scene.append(board); }

    /// The corners of one tile, as they would be drawn.
    std::vector<vec3> corners(Tile tile) const {
        DrawList list;
        // The offset below counts tiles from the start of the vertex bytes, so nothing else may be
        // drawn before them. The view is a reference, which is why a const method can hide its
        // backdrop.
        view.backdrop->hidden = true;
        board->draw(list, {});
        view.backdrop->hidden = false;
        std::vector<TileVertex> vertices(4 * quads_per_ring);
        const std::size_t size = vertices.size() * sizeof(TileVertex);
        // Slot 2 starts at twice the size of one tile's vertices. This counts on one ring to a
        // tile.
        std::memcpy(vertices.data(), &list.vertex_bytes()[size * tile_slot(view.state, tile)], size);
        std::vector<vec3> points;
        for (const TileVertex& vertex : vertices) points.push_back(vertex.vert);
        return points;
    }

    std::shared_ptr<ShownBoard> board =
        std::make_shared<ShownBoard>(stage, board_from_text("1 2 3 | 4 5 6 | 2 3 1"));
    // Bound to the board, so it has to be declared after it.
    BoardView& view = board->view;
};

MATCHER(Coincide, "") { return glm::distance(std::get<0>(arg), std::get<1>(arg)) < 0.01F; }

TEST_F(Transitions, EachPosesTheTilesInItsOwnWay) {
    // The expected values hold at 0.6, where the poses are compared; 0.45 pi is 81 degrees, nearly
    // edge-on.
    constexpr float swung = 0.45F * pi;
    constexpr float sunk = -28.8F;
    const struct {
        const char* name;
        Tile tile;
        Hinge hinge;
        float angle;
        vec3 offset{0, 0, sunk};
    } poses[] = {
        {"rot1", {1, 1}, Hinge::Right, swung},
        {"rot1", {2, 3}, Hinge::Bottom, swung},
        {"checkerboard", {1, 1}, Hinge::Vertical, swung},
        {"fastspin", {1, 2}, Hinge::Horizontal, 1.8F * pi},
        {"horiz_zip", {2, 1}, Hinge::Top, 0, {36, 0, sunk}},
        {"vert_zip", {2, 1}, Hinge::Top, 0, {0, -36, sunk}},
        {"merge", {1, 1}, Hinge::Top, 0, {-27.648F, 27.648F, -48}},
        {"rise1", {1, 2}, Hinge::Left, pi / 2, {0, 0, -54}},
        {"vert_split", {3, 1}, Hinge::Left, swung},
        {"vert_split", {1, 2}, Hinge::Right, swung},
        {"horiz_split", {1, 3}, Hinge::Bottom, swung},
        {"horiz_split", {2, 1}, Hinge::Top, swung},
        {"horiz_blinds", {3, 3}, Hinge::Top, swung},
        {"vert_blinds", {3, 3}, Hinge::Right, swung},
        {"horiz_checkered", {1, 2}, Hinge::Top, swung},
        {"vert_checkered", {1, 2}, Hinge::Left, swung},
    };
    for (const auto& pose : poses) {
        apply_rot_edge(view, pose.tile, pose.hinge, pose.angle, pose.offset);
        const std::vector<vec3> expected = corners(pose.tile);
        // Clears the pose set by hand, or a transition that moves nothing could pass.
        view.refresh_board();
        make_transition(pose.name, view, shell.random)(view, 0.6F);
        EXPECT_THAT(corners(pose.tile), testing::Pointwise(Coincide(), expected)) << pose.name;
    }
    EXPECT_THROW(make_transition("rot2", view, shell.random), std::invalid_argument);
}

TEST_F(Transitions, AllAreDrawnAndLeadBackToRest) {
    const std::vector<vec3> rest = corners({3, 2});
    driver.frame();
    const Image at_rest = host.screenshot();
    // The table of poses above names thirteen different transitions too.
    EXPECT_EQ(transition_names().size(), 13U);
    for (const std::string_view name : transition_names()) {
        const Transition pose = make_transition(name, view, shell.random);
        for (const float t : {1.0F, 0.4F}) {
            pose(view, t);
            view.refresh_shadows();
            driver.frame();
            EXPECT_TRUE(host.screenshot().bytes != at_rest.bytes) << name;
        }
        driver.snapshot("transition_" + std::string(name));
        // No refresh_board comes between, so the pose at 0 has to undo the earlier ones by itself.
        pose(view, 0);
        EXPECT_THAT(corners({3, 2}), testing::Pointwise(Coincide(), rest)) << name;
    }

    make_transition("rot1", view, shell.random)(view, 1);
    const std::vector<vec3> rot1 = corners({3, 2});
    view.refresh_board();
    get_transition(view, shell.random)(view, 1);
    // Compared exactly: the choice made without a name has to give the very pose of rot1 here.
    EXPECT_EQ(corners({3, 2}), rot1);
}

}  // namespace
}  // namespace quorvel
