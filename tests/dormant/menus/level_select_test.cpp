/*
 * Draws a scrolling grid of level thumbnails in a simulated window and checks its pictures,
 * presses and scrolling. `show` turns small boards into sprites, takes the last as the overlay for
 * completed levels and puts the grid into the scene. Presses are sent to known cells and the
 * chosen levels gathered in `selected`, while the scroll position is read from the scene itself.
 * The last two tests look at the thumbnails' pixels and at shader precision.
 */
#include "dormant/menus/level_select.hpp"

#include "dormant/looking.hpp"
#include "dormant/menus/accordion.hpp"
#include "dormant/menus/fast_thumbnails.hpp"
#include "runtime/scene/transforms.hpp"
#include "support/boards.hpp"
#include "support/medium_precision.hpp"

namespace quorvel {
namespace {

using colors::tile_color;
using testing::ElementsAre;
using testing::IsEmpty;

/// Cells of 100 units, four rows in view. Level 2 is locked and level 3 complete.
struct LevelSelectTest : testing::Test, StageRig {
    void show(int count, int focus = 1) {
        std::vector<PuzzleState> boards(count, board_from_text("1 1 | 1 ."));
        // The overlay is made along with the levels as one more board, and has to be taken off the
        // list below or it would count as a level.
        boards.push_back(board_from_text("13 . | . ."));
        std::vector<Sprite> sprites = gen_thumbnail_sprites(boards);
        const Sprite overlay = sprites.back();
        sprites.pop_back();
        const LevelChoice levels{sprites, overlay, [](int level) { return level == 3; },
                                 [](int level) { return level != 2; },
                                 [this](int level) { selected.push_back(level); }};
        // Replaces the grid before, so a test may call this again with another focus.
        shell.root_scene.replace_children(make_level_select(kit, levels, {-150, -200, 200, 200}, focus));
        driver.frame();
    }

    // At rest the grid's origin is at the top of the area, height 200, so this gives 0 there and
    // grows towards later rows.
    float scrolled() { return shell.root_scene.find<Translate>()->position.y - 200; }

    MenuKit kit{shell};
    std::vector<int> selected;
};

TEST_F(LevelSelectTest, ShowsPicturesSilhouettesAndOverlaysAndSelectsOnlyOpenLevels) {
    show(5);
    driver.snapshot("level_select");
    // Level 1 fills x from -150 to -50, and levels 2 and 3 follow to its right. The overlay has a
    // tile at the top left alone, so at (80, 170) it hides the board, while at (120, 170) the
    // board's own colour shows.
    EXPECT_TRUE(same_color(driver.color_at({-120, 170}), tile_color(1)));
    EXPECT_TRUE(same_color(driver.color_at({-20, 170}), tile_color(9) * 0.9F));
    EXPECT_TRUE(same_color(driver.color_at({20, 130}), black)) << "a silhouette keeps its holes";
    EXPECT_TRUE(same_color(driver.color_at({80, 170}), tile_color(13)));
    EXPECT_TRUE(same_color(driver.color_at({120, 170}), tile_color(1)));
    EXPECT_EQ(share_drawn(*this, Rect{150, -200, 200, 200}), 0) << "a short list has no arrows";

    // All five levels fit, so the drag must neither move the grid nor select anything; the taps
    // after it rely on cells in their first places.
    driver.drag({0, 50}, {0, 150});
    driver.wait(0.1);
    // Two points at the corners of cells 1 and 3, the locked level 2, level 5, two places past the
    // last level, and the strip on the right.
    for (const vec2 point : {vec2(-145, 195), vec2(0, 150), vec2(145, 105), vec2(0, 50), vec2(100, 50),
                             vec2(0, -50), vec2(170, 150)})
        driver.tap(point);
    EXPECT_THAT(selected, ElementsAre(1, 3, 5));
    EXPECT_THAT(host.take_sounds(), ElementsAre("pop", "pop", "pop"));
}

TEST_F(LevelSelectTest, OpensAtTheFocusAndCoastsAfterAFling) {
    show(60, 1000);
    // 60 levels make 20 rows or 2000 units, of which 400 are in view, so a focus past the end is
    // held at 1600.
    EXPECT_EQ(scrolled(), 1600);
    show(60, 8);
    // Level 8 is in the third row, which is now at the top; its cell is the middle one.
    driver.tap({0, 150});
    EXPECT_THAT(selected, ElementsAre(8));

    // 1200 units a second, braked at 5000, carry it 144 further.
    driver.press({0, -100});
    for (float y = -80; y <= 20; y += 20) driver.move_to({0, y});
    driver.send(PointerEvent::Release, {0, 40});
    driver.wait(0.5);
    // 200 from the focus, 140 from the pointer's travel from -100 to 40, and the coasting. The
    // margin of 15 covers the steps of the frames.
    EXPECT_NEAR(scrolled(), 200 + 140 + 144, 15);
    EXPECT_THAT(selected, ElementsAre(8));
    EXPECT_THAT(host.take_sounds(), testing::Contains("scrollclick"));
}

TEST_F(LevelSelectTest, TheEndsOfTheStripScrollWhileHeld) {
    // Level 31 is in the eleventh row, so the grid starts at 1000 with room both ways.
    show(60, 31);
    EXPECT_GT(share_drawn(*this, Rect{150, -200, 200, -140}), 0);
    // Holding an end for a quarter of a second scrolls 200, at 800 units a second. The middle of
    // the strip and a point above it do nothing.
    const struct { float y, travel; } holds[] = {{-170, 200}, {0, 0}, {170, -200}, {230, 0}};
    for (const auto& [y, travel] : holds) {
        const float before = scrolled();
        driver.press({170, y});
        // The press alone moves nothing; scrolling comes with the frames that follow.
        EXPECT_EQ(scrolled(), before);
        driver.wait(0.25);
        EXPECT_NEAR(scrolled() - before, travel, 1) << y;
        driver.release();
    }
    EXPECT_THAT(selected, IsEmpty());
}

TEST(FastThumbnails, GiveEachTileOnePixelAndEachBoardItsOwnCell) {
    StageRig rig;
    std::vector<PuzzleState> boards(10, board_from_text("1"));
    // 100 by 100 tiles of 4 sides need 40,000 cells. A board larger than a cell must not spill
    // into the others.
    boards[0] = {.num_rows = 100, .num_cols = 100, .cells = std::vector<Code>(40'000, 2)};
    boards.push_back(board_from_text("5/6 1607 | . 8,1,1,1 | 13 19"));
    const std::vector<Sprite> sprites = gen_thumbnail_sprites(boards);
    EXPECT_EQ(sprites.at(0).size, vec2(64));
    // Eleven cells of 64 pixels, ten to a row, take two rows. The last board begins the second.
    EXPECT_EQ(sprites.at(10).texture->size(), ivec2(640, 128));

    rig.shell.root_scene.append(scale(100, sprite_node(sprites.at(10))));
    rig.driver.frame();
    // The outer ring gives the colour, so "5/6" shows 5, and 8,1,1,1 shows its first side. A fixed
    // 1607 is drawn as 7 and code 19 as 3. Empty places and the column beyond the board stay
    // black.
    const int expected[3][3] = {{5, 7, 0}, {0, 8, 0}, {13, 3, 0}};
    for (int n = 0; n < 9; ++n) {
        const int color = expected[n / 3][n % 3];
        EXPECT_TRUE(same_color(rig.driver.color_at(vec2(n % 3 - 1, 1 - n / 3) * 100.0F + 45.0F),
                               color > 0 ? tile_color(color) : vec3(0)))
            << n;
    }
}

// An accordion, its drop shadow and a grid of levels, in a large window where the paper grain repeats most.
TEST(MenuPrograms, DrawInMediumPrecisionAsInHigh) {
    // A function of the data files alone, with a new rig for each call, so the two pictures differ
    // just in the shaders they were drawn with.
    const auto picture = [](const DataFiles& files) {
        StageRig rig(StageRig::desktop_window(game_window), files);
        rig.shell.window.clear_color = opaque(colors::bg_color);
        rig.host.resize({1440, 2560});
        rig.driver.frame();
        const MenuKit kit{rig.shell};
        std::vector<PuzzleState> boards(7, board_from_text("1 2 | 3 ."));
        boards.push_back(board_from_text("13 . | . ."));
        std::vector<Sprite> sprites = gen_thumbnail_sprites(boards);
        const Sprite overlay = sprites.back();
        sprites.pop_back();
        const LevelChoice levels{sprites, overlay, [](int level) { return level == 3; },
                                 [](int level) { return level != 2; }, [](int) {}};
        // The accordion supplies the page's area. The references hold because the page is built by
        // the frame below, while `kit` and `levels` still exist.
        const auto grid = [&](const Rect& page) { return make_level_select(kit, levels, page); };
        rig.shell.root_scene.append(create_accordian(kit, {{"Levels", tile_color(11), grid}}, 1));
        rig.driver.frame();
        return rig.host.screenshot();
    };
    const PrecisionWithout high("MEDIUM_PRECISION");
    // The pictures are compared through a blur with a small allowance, so single pixels of grain
    // may differ but broader shifts in colour may not.
    EXPECT_LT(blurred_difference(picture(DataFiles::beside_program()), picture(high.files())), 2);
}

}  // namespace
}  // namespace quorvel
