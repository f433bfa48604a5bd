/*
 * Drives the menu screens inside a running game with simulated taps, keys and waits, and judges
 * them by pixel colours, node positions, texts and the saved record. The fixture starts a game on
 * a fixed board, then builds a menu flow on that game's shell, whose ways out lead back into the
 * same game. Tests open a screen, let frames pass, and look at what the shell then shows. Waits
 * straddle the length of an animation, so they depend on how long the screens take to move.
 */
#include <set>

#include "dormant/looking.hpp"
#include "dormant/menus/credits.hpp"
#include "dormant/menus/language_select.hpp"
#include "dormant/menus/main_menu.hpp"
#include "dormant/menus/overworld.hpp"
#include "home/settings.hpp"
#include "support/boards.hpp"
#include "support/host/game_rig.hpp"

namespace quorvel {
namespace {

using testing::ElementsAre;

/// The screens, wired to the real game.
struct DormantScreens : testing::Test, GameRig {
    // Runs after the members are built, so `opened` exists before the handler that fills it is
    // installed. Taking the sounds here drops those of the game's start, which leaves a test with
    // only its own.
    DormantScreens() {
        host.offered.open_url = [this](const std::string& url) { opened.push_back(url); };
        host.take_sounds();
    }

    // Called from the initializer of `flow`, after the GameRig base is built and before the
    // constructor body, because the menu kit needs a shell that already runs.
    Shell& start_game() {
        start_with_board(board_from_text("1 2 1 1 | 2 1 2 2"));
        return shell();
    }

    float roll_y() { return find<Translate>("roll")->position.y; }

    MenuFlow flow{MenuKit(start_game()), addresses.privacy,
                  [this](bool no_ani) { app().home.show_packselect(no_ani); },
                  [this] { app().game.start_main(true); }};
    std::vector<std::string> opened;
};

TEST_F(DormantScreens, TheMainMenuSlidesInAndItsRowsWorkInAWindowOfAnyShape) {
    show_main_menu(flow);
    EXPECT_THAT(host.take_sounds(), ElementsAre("pop"));
    driver().frame();
    EXPECT_TRUE(same_color(driver().color_at({0, 0}), shell().window.clear_color));
    driver().wait(0.25);
    driver().snapshot("main_menu");
    EXPECT_TRUE(same_color(driver().color_at({0, 0}), colors::tile_color(4) * 1.1F, grain));
    driver().tap({150, 215});
    EXPECT_TRUE(stored_record().sfx_muted);

    host.resize({1280, 720});
    driver().wait(0.05);
    driver().snapshot("main_menu_wide");
    // The tap follows the right edge of the resized window, since the labels keep their distance
    // from it.
    const float labels = shell().window.bounds().right - 320;
    driver().tap({labels, 175});
    EXPECT_THAT(opened, ElementsAre(addresses.privacy));
    driver().tap({labels, 135});
    EXPECT_THAT(texts_in(shell().root_scene), ElementsAre("GAME BY", game_author));
}

TEST_F(DormantScreens, TheMainMenuHasThreeWaysOut) {
    show_main_menu(flow, true);
    driver().press_key(escape_key);
    EXPECT_TRUE(shows<GameState>());

    show_main_menu(flow, true);
    driver().tap({150, 305});
    driver().wait(0.35);
    EXPECT_TRUE(shows<HomeScreen>());

    show_main_menu(flow);
    int exits = 0;
    // The callback waits for the slide out: not yet run after 0.15 seconds, run exactly once after
    // 0.3.
    find<MainMenu>()->exit([&] { ++exits; });
    driver().wait(0.15);
    EXPECT_EQ(exits, 0);
    driver().wait(0.15);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(same_color(driver().color_at({190, 0}), shell().window.clear_color));
}

TEST_F(DormantScreens, TheCreditsRiseFollowThePointerAndEndInTheMainMenu) {
    constexpr vec2 button{150, 295};
    show_credits(flow);
    driver().wait(0.5);
    const float risen = shell().window.bounds().bottom + 20;
    EXPECT_NEAR(roll_y(), risen, 0.1);

    driver().press({0, -300});
    // The held roll stops rising and follows the pointer one to one: from -300 to 250 is 550,
    // added to where the roll stood at the press.
    driver().move_to({0, 250});
    driver().wait(0.35);
    EXPECT_NEAR(roll_y(), risen + 550, 0.1);
    EXPECT_TRUE(same_color(driver().color_at(button), colors::water));
    driver().move_to({0, 50});
    driver().wait(0.35);
    driver().snapshot("credits");
    EXPECT_TRUE(same_color(driver().color_at(button), white));

    driver().release();
    // Time still passes while the host is hidden; only the drawing of this long wait is spared.
    host.visible = false;
    driver().wait(9.5);
    EXPECT_FALSE(shows<MainMenu>()) << "the last line is still in view";
    driver().wait(0.5);
    EXPECT_TRUE(shows<MainMenu>());

    show_credits(flow);
    driver().press_key(escape_key);
    EXPECT_TRUE(shows<MainMenu>());
    show_credits(flow);
    driver().tap(button);
    EXPECT_TRUE(shows<MainMenu>());
}

TEST_F(DormantScreens, ASpacerPushesTheRestOfTheCreditsDown) {
    // Child 1 is the second line in both rolls only as long as a spacer adds no child of its own.
    const auto second_line_y = [this](const std::vector<CreditsEntry>& entries) {
        roll_credits(flow, entries);
        return find("roll")->children().at(1)->find<Translate>()->position.y;
    };
    const CreditsParagraph line{&shell().font.bold32, "A"};
    const float close = second_line_y({line, line});
    EXPECT_LT(close, -20);
    EXPECT_FLOAT_EQ(second_line_y({line, CreditsSpacer{}, line}), close - 20);
}

TEST_F(DormantScreens, TheInfoScreenWaitsUntilItHasArrivedAndLeadsHome) {
    constexpr vec2 tickbox{150, 235};
    show_info(flow);
    // This tap falls while the screen is still arriving and must change nothing; the same tap
    // works after the wait.
    driver().tap(tickbox);
    EXPECT_FALSE(record().sfx_muted);
    driver().wait(0.35);
    driver().snapshot("info");
    EXPECT_FALSE(find<GameState>());
    driver().tap(tickbox);
    EXPECT_TRUE(stored_record().sfx_muted);

    driver().tap({-150, 305});
    // Both screens are in the tree during the change, and only the home screen is left once it
    // ends.
    EXPECT_TRUE(find("info") && find<HomeScreen>());
    driver().wait(0.35);
    EXPECT_TRUE(shows<HomeScreen>());
}

TEST_F(DormantScreens, ThePackDecidesTheOverworldWhoseCellsAreNumberedInReadingOrder) {
    std::set<std::size_t> sizes;
    for (int pack_num = 1; pack_num <= 20; ++pack_num) {
        record().current_pack.pack_num = pack_num;
        show_overworld(flow.kit);
        const std::size_t cells = texts_in(shell().root_scene).size();
        // The insert comes first so that every size is recorded; the taps then run just once, on
        // the first overworld with nine cells.
        if (!sizes.insert(cells).second || cells != 9) continue;
        host.printed.str("");
        // The third point is in row 3, column 2 of a grid three wide, so it is number 2 * 3 + 2 =
        // 8. The fourth lies outside the cells and prints nothing.
        for (const vec2 point : {vec2(-145, 145), vec2(100, 55), vec2(0, -100), vec2(155, 0)})
            driver().tap(point);
        driver().snapshot("overworld");
        EXPECT_EQ(host.printed.str(), "pressed 1\npressed 3\npressed 8\n");
    }
    EXPECT_THAT(sizes, ElementsAre(4, 6, 9));
}

TEST_F(DormantScreens, TheLanguagePageIsRed) {
    shell().root_scene.append(create_lang_select({-50, -50, 50, 50}));
    driver().frame();
    driver().snapshot("language_select");
    EXPECT_EQ(driver().color_at({45, 45}), vec3(1, 0, 0));
}

}  // namespace
}  // namespace quorvel
