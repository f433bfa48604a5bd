/*
 * Follows the help a player gets with a puzzle: the hint popup, the hand that leads through a
 * solution, the toggle and the captions. The tests tap places in the window, wait out the
 * animations, and read scene nodes by name along with the game and its stored record. A hint that
 * is taken puts the puzzle back to its start and sets solution_step, which then moves with plays
 * and undos and is empty once the player leaves the solution.
 */
#include <gmock/gmock.h>

#include "support/boards.hpp"
#include "support/host/game_rig.hpp"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The swap of columns 3 and 4 in a filled row gives three equal tiles twice, as in 1 1 1 2 2 2,
// which clears that row. The three moves are thus independent and can be played in any order.
constexpr const char* rows = "1 1 2 1 2 2 | . . . . . . | 3 3 4 3 4 4 | . . . . . . | 5 5 6 5 6 6";
const Move top{1, 3, 1, 4}, top_reversed{1, 4, 1, 3}, middle{3, 3, 3, 4}, bottom{5, 3, 5, 4};

struct HintsTest : testing::Test, GameRig {
    static PuzzleState puzzle() {
        PuzzleState state = board_from_text(rows);
        state.solution = drags_from_text("1,3R 3,3R 5,3R");
        return state;
    }

    // The hint button and the solution toggle share this corner.
    void tap_corner() { driver().tap(left_button_position(shell().window)); }

    void open_popup() {
        tap_corner();
        driver().wait(0.6);
    }

    void answer(vec2 point) {
        driver().tap(point);
        driver().wait(0.6);
    }

    // Goes by the string table, so the check holds in whatever language is loaded. The toggle has
    // to be on screen.
    bool toggle_reads(const char* key) {
        return find("solution toggle")->find<Text>()->text() == shell().strings[key];
    }
};

TEST_F(HintsTest, ThePopupAnswersOnlyInItsLowerBand) {
    start_with_board(puzzle());
    open_popup();
    driver().snapshot("hint-popup");
    answer({100, -5});
    // The popup holds back the board, so this drag changes nothing.
    drag(top);
    EXPECT_TRUE(find("hint popup"));
    EXPECT_EQ(board_text(*game().state), rows);

    // As high as the accepting tap of the next test, but further left, where the answer is no.
    answer({0, -50});
    EXPECT_FALSE(find("hint popup") || find("hand") || game().running_ani);
    EXPECT_THAT(record().hint_levels, IsEmpty());
}

TEST_F(HintsTest, AHintRestartsThePuzzleAndLeadsThroughIt) {
    start_with_board(puzzle());
    // The last move of the solution comes first, so the hint has something to put back.
    play(bottom);
    open_popup();
    answer({80, -50});
    EXPECT_FALSE(find("hint button"));
    EXPECT_THAT(stored_record().hint_levels, ElementsAre(1));
    EXPECT_EQ(board_text(*stored_record().in_progress_game), rows);
    EXPECT_TRUE(toggle_reads("end_solution"));
    driver().wait(0.8);
    driver().snapshot("hint-hand");

    // Dragging the other tile of the pair makes the same swap and counts as the step.
    play(top_reversed);
    EXPECT_EQ(game().solution_step, 2);
    driver().wait_until(
        [&] { return find("hand")->find<Translate>()->position == center_of(middle.from()); });
    press_undo();
    // The hand is hidden at once, while the step is read after the undo has settled.
    EXPECT_TRUE(find("hand")->hidden);
    settle();
    EXPECT_EQ(game().solution_step, 1);

    // After the undo, step 1 asks for the top row. The middle one is a valid move but not that
    // step, so the walk ends.
    play(middle);
    EXPECT_EQ(game().solution_step, std::nullopt);
    EXPECT_TRUE(toggle_reads("show_solution"));
    tap_corner();
    EXPECT_EQ(board_text(*game().state), rows);
    EXPECT_EQ(game().solution_step, 1);

    // The record remembers that the hint was taken but not that the solution was being shown.
    start();
    EXPECT_FALSE(find("hint button"));
    EXPECT_TRUE(toggle_reads("show_solution"));
}

TEST_F(HintsTest, TheHelpOfferedDependsOnThePack) {
    const struct {
        int pack_num, latest_pack;
        bool has_solution, button, toggle;
    } cases[]{{1, 3, true, false, false},
              {2, 3, true, false, true},
              {3, 3, true, true, false},
              {3, 3, false, false, false}};
    for (const auto& c : cases) {
        start_in_pack(c.pack_num, [&](GlobalState& state) {
            state.latest_pack = c.latest_pack;
            // A copy, so taking away its solution leaves the pack's own puzzle as it is.
            state.in_progress_game = std::make_shared<PuzzleState>(state.current_pack.puzzles[1]);
            if (!c.has_solution) state.in_progress_game->solution.reset();
        });
        EXPECT_EQ(find("hint button") != nullptr, c.button) << c.pack_num;
        EXPECT_EQ(find("solution toggle") != nullptr, c.toggle) << c.pack_num;
    }
}

TEST_F(HintsTest, TheButtonExplainsItselfOnceAfterAWhile) {
    start_with_board(puzzle(), 7);
    const auto tip = [&] { return find("hint button")->find<Text>(); };
    driver().wait(59.5);
    EXPECT_FALSE(tip());
    driver().wait(2);
    ASSERT_TRUE(tip());
    driver().snapshot("hint-tip");
    driver().wait(6);
    EXPECT_FALSE(tip());
    driver().wait_until([&] { return find("hint button")->find<Scale>()->scale.x == 0.5F; });
    driver().wait(62);
    EXPECT_FALSE(tip());
    EXPECT_TRUE(record().has_shown_hint_tutorial);
}

TEST_F(HintsTest, ACaptionCanWaitForAStepAndLeadTheFirstMoves) {
    start();
    const TutorialText caption{.string = "tutorial_plan", .show_at_step = 2, .forced_steps = 1};
    init_game(app().stage, std::make_shared<PuzzleState>(puzzle()), {.caption = caption}, true);
    const auto alpha_soon = [&](const char* tag) {
        driver().wait(1.2);
        float most = 0;
        // The highest opacity over 60 frames: 0 means it was at no time seen, 1 that it came fully
        // into view, even if it fades in between.
        for (int frame = 0; frame < 60; ++frame, driver().frame())
            most = std::max(most, find(tag)->find<Picture>()->color.a);
        return most;
    };
    EXPECT_EQ(alpha_soon("caption"), 0);
    EXPECT_EQ(alpha_soon("hand"), 1);
    play(top);
    EXPECT_EQ(alpha_soon("caption"), 1);
    EXPECT_EQ(alpha_soon("hand"), 0);
    press_undo();
    EXPECT_EQ(alpha_soon("caption"), 0);
}

TEST_F(HintsTest, EveryCaptionFitsThePuzzleThatStandsAtItsPlace) {
    start();
    const TutorialTexts captions = load_tutorial_texts(shell().files);
    bool nested_rings_seen = false;
    for (int pack_num = 1; pack_num <= 50; ++pack_num) {
        PackRecord pack{.pack_num = pack_num};
        shell().packs.add_missing_puzzles(pack);
        for (const PuzzleState& state : pack.puzzles) {
            const auto found = captions.find({pack_num, *state.puzzle_num});
            // The exchange runs for nested puzzles alone. The first finds false and yields true;
            // later ones find true and yield false.
            const bool first_nested = state.depth > 1 && !std::exchange(nested_rings_seen, true);
            EXPECT_EQ(found != captions.end() && found->second.string == "tutorial_nested", first_nested)
                << state.name;
            if (found == captions.end()) continue;

            const TutorialText& caption = found->second;
            // Half of the drawn height when the text is shown at half size: 64 becomes 16.
            const float half_height =
                text_node(shell().font.regular32, shell().strings[caption.string], white)->height() / 4;
            EXPECT_GT(caption.y - half_height, BoardLayout(state).area.top + 10) << state.name;
            EXPECT_LT(caption.y + half_height, left_button_position(shell().window).y - 25) << state.name;
            EXPECT_TRUE(!caption.forced_steps || (pack_num == 1 && state.solution)) << state.name;
        }
    }
    EXPECT_TRUE(nested_rings_seen);
}

}  // namespace
}  // namespace quorvel
