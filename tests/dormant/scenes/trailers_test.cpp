/*
 * Plays numbered trailer scenes in a stepped window and judges them by their pictures and by the
 * board on show. A test starts a scene with show_demo, moves time on, and measures which share of
 * the window, or of a part of it, is drawn. The two montages go through watch_montage, which turns
 * a run into a list of levels and a map of cards. The last test gives the demo command bad level
 * arguments.
 */
#include "dormant/scenes/trailers.hpp"

#include <map>

#include "board/level_file.hpp"
#include "dormant/scenes/scene_test.hpp"
#include "support/run_program.hpp"

namespace quorvel {
namespace {

using testing::ElementsAre;

/// Single pixels of the background inside a drawing: what the board's dissolve near the camera leaves.
int speckles(const StageRig& rig) {
    const Image image = rig.host.screenshot();
    const auto background = [&](int x, int y) {
        const std::uint8_t* pixel = image.pixel(x, y);
        // Colours are compared on a scale from 0 to 1, so a channel may be off by about two steps
        // of 255 and still count as background.
        return glm::distance(vec3(pixel[0], pixel[1], pixel[2]) / 255.0F,
                             vec3(rig.shell.window.clear_color)) < 0.01F;
    };
    int count = 0;
    for (int y = 1; y + 1 < image.height; ++y) {
        for (int x = 1; x + 1 < image.width; ++x) {
            // Two background pixels side by side rule each other out, so open background adds
            // nothing and a lone hole adds one. The loops leave out the outermost pixels, which
            // lack a neighbour.
            count += background(x, y) && !background(x - 1, y) && !background(x + 1, y) &&
                     !background(x, y - 1) && !background(x, y + 1);
        }
    }
    return count;
}

struct Trailers : SceneTest {
    /// Plays a montage to its end. Gives the levels, and each card under the number of the level after it.
    std::pair<std::vector<std::string>, std::map<std::size_t, std::string>> watch_montage(
        const std::string& scene) {
        std::vector<std::string> levels;
        std::map<std::size_t, std::string> cards;
        driver.frame_length = 0.1;
        show_demo(stage, {scene});
        for (int frame = 0; frame < 220; ++frame) {
            skip(0);
            if (board()) {
                // A level stays on show for many frames but is listed once. One that comes back
                // after another is listed again, so a repeat shows up in the tests.
                if (levels.empty() || levels.back() != board()->state.name)
                    levels.push_back(board()->state.name);
                continue;
            }
            const Text* text = shell.root_scene.find<Text>();
            // The key is one more than the levels seen so far: a card after 19 levels gets 20.
            // Emplacing fails in the card's later frames, so the text, the snapshot and the checks
            // belong to its first frame.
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

TEST_F(Trailers, AnUnknownTrailerIsAnEmptyWindow) {
    show_demo(stage, {"7", "AABA"});
    driver.frame();
    EXPECT_EQ(share_drawn(*this), 0);
    EXPECT_TRUE(escape_closes());
}

TEST_F(Trailers, TheTurntableBringsTheLeftSideForward) {
    show_demo(stage, {"1", "AAEF"});
    driver.frame();
    const double facing = share_drawn(*this);
    EXPECT_GT(facing, 0.15);
    skip(2.6);
    driver.snapshot("demo_1");
    EXPECT_EQ(speckles(*this), 0) << "the edge that comes nearer the camera stays whole";
    // With 0.2 of the window drawn at first, between 0.06 and 0.14 may be left.
    EXPECT_NEAR(share_drawn(*this), facing / 2, facing / 5);
    EXPECT_GT(share_drawn(*this, Rect{-200, -350, 0, 350}), share_drawn(*this, Rect{0, -350, 200, 350}));
}

TEST_F(Trailers, BoardsChangeBehindTheBarAndComeRoundAgain) {
    show_demo(stage, {"2", "AABA", "AAEF"});
    // The first name stands again at the end because the list wraps round after its last board.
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

TEST_F(Trailers, TheColumnFallsForEverBetweenItsReflections) {
    show_demo(stage, {"3", "AAEF", "AAIQ", "AAKX"});
    const auto& lift = *shell.root_scene.find("column")->find<Translate>();
    skip(4.5);
    driver.snapshot("demo_3");
    EXPECT_NEAR(lift.position.y, 0, 0.1);
    EXPECT_GT(share_drawn(*this, Rect::around({0, 0}, {100, 100})), 0.3);
    EXPECT_GT(share_drawn(*this, Rect{-200, -350, -180, 350}), 0.05);
    skip(5);
    EXPECT_NEAR(lift.position.y, 800, 15);
}

TEST_F(Trailers, TheReleaseMontageShowsEveryLevelOnceBetweenItsCards) {
    const auto [levels, cards] = watch_montage("4");
    EXPECT_THAT(levels, testing::UnorderedElementsAreArray(puzzle_levels(shell.files)));
    // The montage has an order of its own, not that of the level list.
    EXPECT_NE(levels, puzzle_levels(shell.files));
    EXPECT_THAT(cards, ElementsAre(std::pair(20, "title"), std::pair(40, "Inventive\npuzzles"),
                                   std::pair(60, "22 Feb\n\nApp Store\nSteam\nquorvel.example")));
}

TEST_F(Trailers, TheAndroidMontageLeavesOutTheLastThreeLevels) {
    const auto [levels, cards] = watch_montage("5");
    const std::vector<std::string> all = puzzle_levels(shell.files);
    // Both ends of the range have to come from one vector, hence the named copy.
    EXPECT_THAT(levels, testing::UnorderedElementsAreArray(all.begin(), all.end() - 3));
    EXPECT_THAT(cards, ElementsAre(std::pair(30, "title"), std::pair(60, "Now on Android!")));
}

TEST_F(Trailers, TheCloseUpStandsStill) {
    show_demo(stage, {"6", "AAEF"});
    driver.wait(0.2);
    driver.snapshot("demo_6");
    EXPECT_GT(share_drawn(*this), 0.25);
    EXPECT_EQ(host.frames_presented, 1);
}

TEST(DemoProgram, RefusesAMissingOrUnknownLevelInOneLine) {
    const TempFolder folder;
    expect_refusal("demo 1", folder.path(), "demo: this scene needs the name of a level.*");
    expect_refusal("demo 3 AABA ZZZZ", folder.path(), "demo: .*ZZZZ.*");
    expect_refusal("demo 6 ../x", folder.path(), "demo: .*four capital letters");
}

}  // namespace
}  // namespace quorvel
