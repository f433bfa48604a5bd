/*
 * Tests the layout and ring geometry with plain numbers, and drawing, dragging, matching and packs
 * by reading pixels. show parses a board into the fixture's state and builds a view on it;
 * color_at then refreshes the shadows, draws a frame and reads one point. The view works on that
 * same state, so resolving matches or undoing through it changes what board_text reports. Tests
 * with animations step them by hand to look at moments in between.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "board/matches.hpp"
#include "board/undo.hpp"
#include "runtime/data/base64.hpp"
#include "support/boards.hpp"
#include "support/host/stage_rig.hpp"
#include "support/same_color.hpp"
#include "view/thumbnails.hpp"
#include "view/tile_drag.hpp"

namespace quorvel {
namespace {

constexpr vec3 red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, grey{0.5F, 0.5F, 0.5F};

/// Shows a board without patterns, colours 1 to 3 as red, green and blue on grey, so that pixels can be read.
struct BoardViewTest : testing::Test, StageRig {
    void show(const std::string& board) {
        state = board_from_text(board);
        const auto plain = [](Code code) {
            // Codes 1 to 3 pick a colour; at() throws on any other first colour.
            const vec3 color = std::array{red, green, blue}.at(display_color1(code) - 1);
            return Look{color, color};
        };
        view.emplace(stage, state, BoardLooks{{grey, grey}, {0, 0}, plain});
        shell.root_scene.replace_children(view->board_node);
    }

    vec3 color_at(vec2 point) {
        // Shadows are brought up to date before the frame, otherwise a board that has just changed
        // or moved could be read with its old ones.
        view->refresh_shadows();
        driver.frame();
        return driver.color_at(point);
    }

    PuzzleState state;
    std::optional<BoardView> view;
};

TEST(BoardLayout, FitsTheBoardAndFindsItsTiles) {
    const BoardLayout five({.num_rows = 5, .num_cols = 5});
    EXPECT_EQ(five.get_board_center({1, 1}), vec2(-128, 128));
    // On a shared border the tile to the right and the upper tile win: x = -96 falls in column 2
    // and y = 96 in row 1.
    EXPECT_EQ(five.get_rowcol({-96, 96}), (Tile{1, 2}));
    EXPECT_EQ(five.get_rowcol({159.9F, -159.9F}), (Tile{5, 5}));
    EXPECT_EQ(five.get_rowcol({-160, 0}), std::nullopt);
    // Eight rows of 60 are 480 high. With a sixth column the width decides instead: six tiles of 2
    // * 85/3 make 340.
    EXPECT_FLOAT_EQ(BoardLayout({.num_rows = 8, .num_cols = 5}).tile_r, 30);
    EXPECT_FLOAT_EQ(BoardLayout({.num_rows = 8, .num_cols = 6}).tile_r, 85.0F / 3);
}

TEST(RingMesh, StripsNarrowRingByRing) {
    // s_in is 1 minus 1/depth to the power k, so depth 3 gives 8/9 for k = 2 and 26/27 for k = 3.
    // The t values are offsets from the 0.5 passed in, and the innermost strip ends at 4/128
    // whatever the depth.
    const struct {
        int depth, k;
        float s_in, t1, t1_i;
    } cases[]{{1, 1, 0, 0, 4.0F / 128},
              {2, 2, 0.75F, 2.0F / 128, 4.0F / 128},
              {3, 2, 8.0F / 9, 1.0F / 96, 1.0F / 48},
              {3, 3, 26.0F / 27, 7.0F / 288, 4.0F / 128}};
    for (const auto& c : cases) {
        const RingStrip strip = ring_strip(0.5F, c.depth, c.k);
        EXPECT_LT(
            glm::distance(vec3(strip.s_in, strip.t1 - 0.5F, strip.t1_i - 0.5F), vec3(c.s_in, c.t1, c.t1_i)),
            1e-6F);
        EXPECT_NEAR(strip.t1 + strip.t2, 2 * strip.mid_t, 1e-6F);
    }
    // With a last argument of 0, ring 1 still begins where ring 2 does.
    EXPECT_EQ(ring_strip(0.5F, 3, 1, 0).t1, ring_strip(0.5F, 3, 2).t1);
}

TEST(RingMesh, EveryFaceLooksOutwards) {
    std::array<Quad<TileVertex>, quads_per_ring> quads{};
    compute_ring_verts(quads, {{0, 0}, 30, 10});
    for (const auto& quad : quads) {
        const vec3 normal =
            glm::normalize(glm::cross(quad[1].vert - quad[0].vert, quad[2].vert - quad[1].vert));
        // A point one unit off the face's middle, on the side it looks to. For the outer wall at x
        // = 30 that is 31, outside the ring; with its corners in the opposite order it would be
        // 29, inside the solid part.
        const vec3 beside = (quad[0].vert + quad[1].vert + quad[2].vert + quad[3].vert) / 4.0F + normal;
        // The larger coordinate and not the distance, because the ring is square.
        const float from_center = std::max(std::abs(beside.x), std::abs(beside.y));
        EXPECT_FALSE(from_center > 10 && from_center < 30 && beside.z < 0 && beside.z > -tile_d);
    }
}

TEST_F(BoardViewTest, DrawsRingsUprightInTheirPlacesWithAShadowBelowRight) {
    show("1/2/3 . | 3 2/2/2");
    // The first tile spans x from -64 to 0, so these three points go inwards from its left edge
    // through its rings to the middle.
    EXPECT_TRUE(same_color(color_at({-59, 32}), red));
    EXPECT_TRUE(same_color(color_at({-48, 32}), green));
    EXPECT_TRUE(same_color(color_at({-32, 32}), blue));
    EXPECT_TRUE(same_color(color_at({61, -61}), green));
    EXPECT_TRUE(same_color(color_at({50, 50}), grey));
    EXPECT_TRUE(same_color(color_at({-72, 72}), grey));
    const vec3 shaded(std::pow(0.5F, 1.8F) * 0.9F);
    // The board's corner is at (64, -64), so this point lies 8 beyond it to the right and below,
    // while its mirror image at the upper left stays plain grey.
    EXPECT_TRUE(same_color(color_at({72, -72}), shaded));

    view->board_node->position.x = -100;
    EXPECT_TRUE(same_color(color_at({72, -72}), grey));
    // The moved board ends at x = -36, and its shadow has gone along with it.
    EXPECT_TRUE(same_color(color_at({-33, -72}), shaded));
}

TEST_F(BoardViewTest, TheDraggedTilePassesInFrontWhicheverWayItGoes) {
    for (const vec2 way : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1)}) {
        // Each direction starts from a new board, since the last drag left the previous one
        // swapped.
        show(". 2 . | 2 1 2 | . 2 .");
        // 100 is the travel for a complete swap, so 50 below is the halfway point.
        TileDrag drag({2, 2}, {0, 0}, 100);
        drag.follow(*view, way * 50.0F);
        // Edge on, the nearer tile hides the other.
        const vec3 seen = color_at(way * 35.0F);
        // Loose limits instead of same_color: what matters is that red covers green, not its exact
        // shade while turned.
        EXPECT_TRUE(seen.r > 0.8F && seen.g < 0.1F) << way.x << ", " << way.y;
        drag.follow(*view, way * 100.0F);
        EXPECT_TRUE(same_color(color_at(way * 64.0F), red));
        EXPECT_TRUE(same_color(color_at({0, 0}), green));
    }
}

TEST_F(BoardViewTest, MatchedRingsFlyOffInnerOnesGrowAndUndoBringsThemBack) {
    show("1/2 1/3 1/1");
    const std::vector<MatchRecord> matches = detect_matches(state);
    // Has to come before resolve_matches, while the board still holds the rings that undo must
    // bring back.
    push_undo_step(state, {}, matches);
    bool done = false;
    EXPECT_FALSE(resolve_matches(*view, matches, [&] { done = true; }));
    while (board_text(state) == "1/2 1/3 1/1") view->step_animation(0.01);
    // Just after the rings have left the board, the outer part of the first tile is bare and its
    // green ring is still small. Once the animation has finished, green fills that place.
    EXPECT_TRUE(same_color(color_at({-90, 26}), grey));
    EXPECT_TRUE(same_color(color_at({-64, 10}), green));
    EXPECT_FALSE(done);
    view->finish_animation();
    EXPECT_TRUE(done);
    EXPECT_TRUE(same_color(color_at({-90, 26}), green));
    // The third tile held two rings of colour 1 and has lost both, so nothing grows there.
    EXPECT_TRUE(same_color(color_at({85, 20}), grey));

    undo(*view);
    view->step_animation(0.01);
    // The red ring is on its way back and has not reached its place yet.
    EXPECT_FALSE(same_color(color_at({-90, 26}), red));
    // Landed, and drawn so for a frame before the animation ends.
    view->step_animation(1);
    EXPECT_TRUE(view->animation);
    EXPECT_TRUE(same_color(color_at({-90, 26}), red));
    view->step_animation(0.01);
    EXPECT_FALSE(view->animation);
    EXPECT_EQ(board_text(state), "1/2 1/3 1/1");
}

TEST_F(BoardViewTest, LooksLastThroughPlayAndCoverCodesThatOnlyTheRefillBrings) {
    state = board_from_text("1 2 1 1 | 3 1645 4 4");
    state.pack_num = 9;
    const BoardLooks start = pack_looks(shell, state);
    // Swapping the first two tiles lines up three 1s. The looks are then worked out again from the
    // played board and must agree with the first ones.
    play_with_undo(state, {1, 1, 1, 2});
    const BoardLooks resumed = pack_looks(shell, state);
    for (const Code code : {1, 2, 3, 4, 1645}) {
        EXPECT_EQ(resumed.of(code).color1, start.of(code).color1);
        EXPECT_EQ(resumed.of(code).pattern, start.of(code).pattern);
    }
    // No plain 5 is on the board, but 1645 has 5 as its first colour, and the looks must already
    // cover it.
    EXPECT_EQ(start.of(5).color1, start.of(1645).color1);
}

TEST_F(BoardViewTest, APackIsMadeInSeventeenStepsWithUprightThumbnails) {
    PackRecord pack{.pack_num = 12};
    PackGenerator generator(stage, pack);
    // Starts at 1 because the call that returns true is a step too and is not counted by the loop.
    int calls = 1;
    while (!generator.gen_pack_inc()) ++calls;
    EXPECT_EQ(calls, 17);
    // Slots are 200 wide in an atlas of 1600, so slot 5 starts at 1000/1600 = 0.625.
    EXPECT_EQ(pack.atlas->sprites[5].s1, 0.625);

    const Image atlas = decode_png(base64_decode(pack.atlas->atlas_base64));
    ASSERT_EQ(ivec2(atlas.width, atlas.height), ivec2(1600, 200));
    for (int n = 0; n < puzzles_per_pack; ++n) {
        const PuzzleState& puzzle = pack.puzzles[n];
        const BoardLayout layout(puzzle);
        // The length in board units that fills a slot's 200 pixels: at least 400, and more for a
        // large board, with 25 to spare.
        const float extent = std::max({400.0F, layout.area.width() + 25, layout.area.height() + 25});
        for_each_tile(puzzle, [&](Tile tile) {
            // A tile at (-64, 64) with an extent of 400 lands on pixel (68, 132) of its slot. y is
            // added, not subtracted, so tiles higher on the board have larger pixel rows in the
            // atlas.
            const ivec2 pixel = layout.get_board_center(tile) * 200.0F / extent + 100.0F;
            EXPECT_EQ(atlas.pixel(200 * n + pixel.x, pixel.y)[3],
                      tile_is_empty(puzzle, tile.row, tile.col) ? 0 : 255);
        });
    }
    EXPECT_EQ(decode_thumbnails(pack)->size(), 6U);
}

}  // namespace
}  // namespace quorvel
