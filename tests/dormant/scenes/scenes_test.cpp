/*
 * Plays the trailers, board loops and trial screens on a test stage and judges them mostly by the
 * share of the window that is drawn. The fixture passes time without drawing and then draws one
 * frame to measure; for montages it steps through the whole scene and notes the order of levels
 * and cards. The last tests leave the fixture: one builds its own window, the other runs the demo
 * program and reads its complaint.
 */
#include <algorithm>
#include <map>

#include "board/level_file.hpp"
#include "dormant/looking.hpp"
#include "dormant/scenes/board_loops.hpp"
#include "dormant/scenes/shown_board.hpp"
#include "dormant/scenes/trailers.hpp"
#include "dormant/scenes/trials.hpp"
#include "support/run_program.hpp"

namespace quorvel {
namespace {

using testing::ElementsAre;

struct Scenes : testing::Test, StageRig {
    Scenes() { driver.frame_length = 0.05; }

    /// Draws only the last frame.
    void skip(double seconds) {
        host.visible = false;
        driver.wait(seconds - driver.frame_length);
        host.visible = true;
        driver.frame();
    }

    ShownBoard* board() { return shell.root_scene.find<ShownBoard>(); }

    bool escape_closes() {
        driver.press_key(escape_key);
        // A frame returns false once the window has closed, which is how the escape key is
        // checked.
        return !driver.frame();
    }

    /// Plays a montage to its end. Gives the levels, and each card under the number of the level after it.
    std::pair<std::vector<std::string>, std::map<std::size_t, std::string>> watch_montage(
        const std::string& scene) {
        std::vector<std::string> levels;
        std::map<std::size_t, std::string> cards;
        driver.frame_length = 0.1;
        show_demo(stage, {scene});
        // 220 frames of 0.1 seconds make 22 seconds, which has to cover the longest montage
        // watched.
        for (int frame = 0; frame < 220; ++frame) {
            skip(0);
            if (board()) {
                // A level stays for several frames and is noted once. One that came back later
                // would be noted again, so the callers can detect repeats.
                if (levels.empty() || levels.back() != board()->state.name)
                    levels.push_back(board()->state.name);
                continue;
            }
            const Text* text = shell.root_scene.find<Text>();
            // The key is the number of the level to come: after 19 levels a card gets 20. It stays
            // the same while the card is up, so only the card's first frame is recorded and
            // measured.
            if (!cards.emplace(levels.size() + 1, text ? text->text() : "title").second) continue;
            driver.snapshot("demo_" + scene + "_card_" + std::to_string(levels.size() + 1));
            EXPECT_GT(share_drawn(*this), 0.01);
            EXPECT_EQ(share_drawn(*this, Rect{-200, -350, -190, 350}), 0);
        }
        driver.snapshot("demo_" + scene);
        EXPECT_GT(share_drawn(*this), 0.9);
        return {levels, cards};
    }
};

TEST_F(Scenes, AnUnknownTrailerIsAnEmptyWindow) {
    // An unknown scene number must neither fail nor draw, and the window must still close on
    // escape.
    show_demo(stage, {"7", "AABA"});
    driver.frame();
    EXPECT_EQ(share_drawn(*this), 0);
    EXPECT_TRUE(escape_closes());
}

TEST_F(Scenes, TheTurntableBringsTheLeftSideForward) {
    show_demo(stage, {"1", "AAEF"});
    driver.frame();
    const double facing = share_drawn(*this);
    EXPECT_GT(facing, 0.15);
    skip(2.6);
    driver.snapshot("demo_1");
    // The turned board covers about half of what it did facing the viewer. With 0.2 at first, 0.06
    // to 0.14 would pass.
    EXPECT_NEAR(share_drawn(*this), facing / 2, facing / 5);
    EXPECT_GT(share_drawn(*this, Rect{-200, -350, 0, 350}), share_drawn(*this, Rect{0, -350, 200, 350}));
}

TEST_F(Scenes, BoardsChangeBehindTheBarAndComeRoundAgain) {
    show_demo(stage, {"2", "AABA", "AAEF"});
    // Two boards were given, so the third name shows the return to the first. Each round takes
    // 0.05 + 1 + 1.6 = 2.65 seconds and has to begin while the bar hides the board.
    for (const char* name : {"AABA", "AAEF", "AABA"}) {
        driver.frame();
        EXPECT_EQ(board()->state.name, name);
        EXPECT_EQ(share_drawn(*this), 0);
        skip(1);
        EXPECT_GT(share_drawn(*this), 0.03);
        driver.snapshot(std::string("demo_2_") + name);
        skip(1.6);
    }
}

TEST_F(Scenes, TheColumnFallsForEverBetweenItsReflections) {
    show_demo(stage, {"3", "AAEF", "AAIQ", "AAKX"});
    // The reference follows the moving column, so both positions below are read from the same
    // node.
    const auto& lift = *shell.root_scene.find("column")->find<Translate>();
    skip(4.5);
    driver.snapshot("demo_3");
    EXPECT_NEAR(lift.position.y, 0, 0.1);
    EXPECT_GT(share_drawn(*this, Rect::around({0, 0}, {100, 100})), 0.3);
    EXPECT_GT(share_drawn(*this, Rect{-200, -350, -180, 350}), 0.05);
    skip(5);
    EXPECT_NEAR(lift.position.y, 800, 15);
}

TEST_F(Scenes, TheReleaseMontageShowsEveryLevelOnceBetweenItsCards) {
    const auto [levels, cards] = watch_montage("4");
    EXPECT_THAT(levels, testing::UnorderedElementsAreArray(puzzle_levels(shell.files)));
    // Together with the check above, this shows that the levels are all there but not in the order
    // of the list.
    EXPECT_NE(levels, puzzle_levels(shell.files));
    EXPECT_THAT(cards, ElementsAre(std::pair(20, "title"), std::pair(40, "Inventive\npuzzles"),
                                   std::pair(60, "22 Feb\n\nApp Store\nSteam\nquorvel.example")));
}

TEST_F(Scenes, TheAndroidMontageLeavesOutTheLastThreeLevels) {
    const auto [levels, cards] = watch_montage("5");
    const std::vector<std::string> all = puzzle_levels(shell.files);
    // The last three are left out by their place in the level list; the rest may come in any
    // order.
    EXPECT_THAT(levels, testing::UnorderedElementsAreArray(all.begin(), all.end() - 3));
    EXPECT_THAT(cards, ElementsAre(std::pair(30, "title"), std::pair(60, "Now on Android!")));
}

TEST_F(Scenes, TheCloseUpStandsStill) {
    show_demo(stage, {"6", "AAEF"});
    driver.wait(0.2);
    driver.snapshot("demo_6");
    EXPECT_GT(share_drawn(*this), 0.25);
    // Several frames pass in 0.2 seconds, but a picture that does not change is presented only
    // once.
    EXPECT_EQ(host.frames_presented, 1);
}

TEST_F(Scenes, SwappingStartsOnEnterKeepsEveryTileAndLeavesTrails) {
    show_demo1(stage);
    const std::vector<Code> cells = board()->state.cells;
    driver.wait(0.1);
    driver.snapshot("demo1_at_rest");
    const double at_rest = share_drawn(*this);
    EXPECT_NEAR(at_rest, 0.36, 0.01);

    driver.press_key(enter_key);
    double covered = at_rest;
    for (int frame = 0; frame < 25; ++frame) {
        driver.frame();
        // With 0.40 covered before, 0.41 or 0.3995 passes and 0.38 fails.
        EXPECT_GE(share_drawn(*this), std::exchange(covered, share_drawn(*this)) - 0.001);
    }
    driver.snapshot("demo1");
    EXPECT_GT(covered, at_rest + 0.02);
    EXPECT_NE(board()->state.cells, cells);
    // The cells have changed places, so equality would fail; the same codes in another order are
    // what swapping must keep.
    EXPECT_TRUE(std::is_permutation(cells.begin(), cells.end(), board()->state.cells.begin()));
    EXPECT_TRUE(escape_closes());
}

TEST_F(Scenes, ClearingStartsOnEnterAndRepeats) {
    show_demo2(stage);
    skip(1);
    EXPECT_NEAR(share_drawn(*this), 0.36, 0.01);
    driver.press_key(enter_key);
    for (int pass = 0; pass < 2; ++pass) {
        driver.wait(0.2);
        driver.snapshot("demo2");
        EXPECT_GT(share_drawn(*this), 0.45);
        // By 0.6 seconds into a pass the whole board has to be gone, before new tiles appear.
        skip(0.4);
        EXPECT_EQ(share_drawn(*this), 0);
        driver.wait_until([this] { return !is_board_clear(board()->state); }, 1);
    }
}

TEST_F(Scenes, TheAccordionTrialPrintsWhatIsChosen) {
    show_accordion_trial(shell);
    const auto choose = [this](vec2 point) {
        driver.tap(point);
        // The wait lets sections open and close, because the next point is chosen for the layout
        // after that movement.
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
    // Eight taps give only four lines, since a tap that merely opens a section prints nothing.
    EXPECT_EQ(host.printed.str(), "resume\n" + puzzle_levels(shell.files)[1] + "\nnew daily\ncontinue inf\n");
}

TEST_F(Scenes, TheThumbnailTrialShowsItsLevelUnstretched) {
    show_thumbnail_trial(stage);
    driver.frame();
    driver.snapshot("test");
    const BoardView& view = board()->view;
    for_each_tile(view.state, [&](Tile tile) {
        // Taking 4 off the tile's width keeps its edge out of the measurement: with a tile_r of 30
        // the square is 56. A stretched or shifted board would then leave squares partly filled or
        // fill empty ones.
        const Rect square =
            Rect::around(view.layout.get_board_center(tile), vec2(2 * view.layout.tile_r - 4));
        EXPECT_NEAR(share_drawn(*this, square), tile_is_empty(view.state, tile.row, tile.col) ? 0 : 1, 0.05);
    });
}

TEST_F(Scenes, TheBackgroundTrialFillsAWindowThatGrows) {
    show_bg_trial(shell);
    // The window grows after the scene is built, so the background has to follow the new size to
    // cover every pixel.
    host.resize({900, 500});
    driver.press_key(enter_key);
    EXPECT_EQ(share_drawn(*this), 1);
    EXPECT_THAT(driver.color_at({0, 0}), LooksLike(colors::bg_color));
    EXPECT_TRUE(escape_closes());
}

TEST(DitherTrial, NumbersItsSquaresUpTheColumns) {
    std::vector<std::string> args;
    StageRig rig(dither_window(Platform::Desktop, args));
    show_dither_trial(rig.shell);
    rig.driver.frame();
    rig.driver.snapshot("dithertest");
    EXPECT_THAT(rig.driver.color_at({-195, -195}), LooksLike(colors::tile_color(1)));
    EXPECT_THAT(rig.driver.color_at({-150, -50}), LooksLike(colors::tile_color(2)));
    // Counting runs from the bottom left up each column of four: the fourth column's third square
    // is 3 * 4 + 3 = 15.
    EXPECT_THAT(rig.driver.color_at({195, 95}), LooksLike(colors::tile_color(15)));
}

TEST(DemoProgram, RefusesAMissingOrUnknownLevelInOneLine) {
    constexpr struct {
        const char* command;
        const char* complaint;
    } cases[] = {
        {"demo 1", "demo: this scene needs the name of a level[^\n]*\n"},
        {"demo 3 AABA ZZZZ", "demo: [^\n]*ZZZZ[^\n]*\n"},
        {"demo 6 ../x", "demo: [^\n]*four capital letters\n"},
    };
    const TempFolder folder;
    for (const auto& [command, complaint] : cases) {
        const ProgramResult result = run_program(command, folder.path());
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_THAT(result.complaint, testing::MatchesRegex(complaint));
    }
}

}  // namespace
}  // namespace quorvel
