/*
 * Runs the trial screens and checks what they print or draw. The accordion is driven by taps and
 * judged by its printed lines, while the others are judged by colours or by the share of an area
 * that is drawn. The dither trial builds its own rig, for a window of its own.
 */
#include "dormant/scenes/trials.hpp"

#include "board/level_file.hpp"
#include "dormant/scenes/scene_test.hpp"

namespace quorvel {
namespace {

using Trials = SceneTest;

TEST_F(Trials, TheAccordionTrialPrintsWhatIsChosen) {
    show_accordion_trial(shell);
    const auto choose = [this](vec2 point) {
        driver.tap(point);
        // The pause lets a section open before the next tap is aimed at its new place.
        driver.wait(0.2);
    };
    choose({0, 275});
    choose({-30, 130});
    driver.snapshot("accordion_puzzles");
    choose({0, -155});
    choose({-120, 30});
    driver.snapshot("accordion_daily");
    choose({0, -215});
    choose({-120, -90});
    driver.snapshot("accordion_infinite");
    choose({0, -275});
    choose({-120, -90});
    driver.snapshot("accordion_settings");
    // Eight taps give four lines, so at least four of them print nothing. The point (-120, -90) is
    // tapped twice but continues the infinite game once, since the settings were opened in
    // between.
    EXPECT_EQ(host.printed.str(), "resume\n" + puzzle_levels(shell.files)[1] + "\nnew daily\ncontinue inf\n");
}

TEST_F(Trials, TheThumbnailTrialShowsItsLevelFlat) {
    show_thumbnail_trial(stage);
    driver.frame();
    driver.snapshot("test");
    const BoardView& view = board()->view;
    // The layout counts on a picture 400 units across, which is stretched to the window: 400 by
    // 600 gives factors of 1 and 1.5.
    const vec2 stretch = shell.window.bounds().size() / 400.0F;
    for_each_tile(view.state, [&](Tile tile) {
        const Rect square = Rect::around(view.layout.get_board_center(tile) * stretch,
                                         (2 * view.layout.tile_r - 4) * stretch);
        EXPECT_NEAR(share_drawn(*this, square), tile_is_empty(view.state, tile.row, tile.col) ? 0 : 1, 0.05);
    });
}

TEST_F(Trials, TheBackgroundTrialFillsAWindowThatGrows) {
    show_bg_trial(shell);
    host.resize({900, 500});
    driver.press_key(enter_key);
    driver.snapshot("test_bg");
    EXPECT_EQ(share_drawn(*this), 1);
    EXPECT_TRUE(same_color(driver.color_at({0, 0}), colors::bg_color));
    EXPECT_TRUE(escape_closes());
}

TEST(DitherTrial, NumbersItsSquaresUpTheColumns) {
    StageRig rig(StageRig::desktop_window(dither_window));
    std::vector<Color> all_but_the_last;
    for (int n = 1; n <= 15; ++n) all_but_the_last.push_back(opaque(colors::tile_color(n)));
    show_dither_trial(rig.shell, all_but_the_last);
    rig.driver.frame();
    rig.driver.snapshot("dithertest");
    EXPECT_TRUE(same_color(rig.driver.color_at({-195, -195}), colors::tile_color(1)));
    EXPECT_TRUE(same_color(rig.driver.color_at({-150, -50}), colors::tile_color(2)));
    // Squares are 100 units wide and four to a column. This point lies in the last column, third
    // from the bottom: 3 * 4 + 3 = 15. The sixteenth square has no colour given and is black.
    EXPECT_TRUE(same_color(rig.driver.color_at({195, 95}), colors::tile_color(15)));
    EXPECT_TRUE(same_color(rig.driver.color_at({150, 150}), black));
}

}  // namespace
}  // namespace quorvel
