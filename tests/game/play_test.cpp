/*
 * Plays whole puzzles through simulated pointer events and checks the board, the stored record,
 * the sounds and the picture. Tests start on a board written as text, press, move and release
 * around tile centres, and let the animations settle before they look. A move passes through a
 * drag with a target, an animation and a save, and several tests cut in on the way to see that the
 * move is finished first. Calling start again stands for a restart, which carries on from the
 * stored record.
 */
#include <gmock/gmock.h>

#include "board/level_file.hpp"
#include "support/boards.hpp"
#include "support/host/game_rig.hpp"
#include "support/temp_folder.hpp"

namespace quorvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// On the first board `first_move` takes the 1s; the second is cleared by it.
constexpr const char* plain = "1 1 2 1 | . . 2 3 | 2 3 3 .";
// Swapping columns 3 and 4 makes 1 1 1 2 2 2, so both triples go and the puzzle is solved.
constexpr const char* one_move = "1 1 2 1 2 2";
const Move first_move{1, 3, 1, 4};

struct PlayTest : testing::Test, GameRig {
    void start_on(const std::string& board) {
        start_with_board(board_from_text(board));
        driver().wait(0.3);
    }
    std::string board() { return board_text(*game().state); }
    // Reads the saved copy, so comparing it with the live board shows whether a change was stored.
    // A game has to be in progress.
    std::string stored_board() { return board_text(*stored_record().in_progress_game); }
};

TEST_F(PlayTest, AFirstStartTeachesTheFirstMove) {
    start();
    EXPECT_EQ(game().state->puzzle_num, 1);
    EXPECT_FALSE(game().running_ani);
    EXPECT_FALSE(find("menu button") || find("hint button") || find("solution toggle"));
    driver().wait(1.4);
    driver().snapshot("first-start");
    EXPECT_EQ(find("caption")->find<Text>()->color.a, 1);

    const SolutionStep step = game().state->solution->front();
    const Translate& hand = *find("hand")->find<Translate>();
    // Waiting for the far end first and the near end second shows that the hand goes back to
    // repeat the drag.
    driver().wait_until([&] { return hand.position == center_of(step.to()); });
    driver().wait_until([&] { return hand.position == center_of(step.from()); });

    drag(step);
    driver().wait_until([&] { return game().state->puzzle_num == 2; });
    // The new board starts at least 400 units to the right and slides in from there.
    EXPECT_GE(game().view.board_node->position.x, 400);
    EXPECT_THAT(stored_record().completed, ElementsAre(1));
    EXPECT_EQ(stored_record().in_progress_game->puzzle_num, 2);

    driver().press(center_of(game().state->solution->front().from()));
    EXPECT_FALSE(game().drag) << "input waits for the board to slide in";
}

TEST_F(PlayTest, AMoveStandsWhenDraggedHalfWayOntoAMatch) {
    const struct {
        const char* what;
        Tile from;
        std::vector<vec2> path;
        // Tiles lie 70 units apart, so a move stands past 35: 35.01 is enough and 34 is not. A
        // target is picked somewhere between 6.9 and 8 units of travel and then kept, so a pull of
        // 8 to the left makes a later 70 to the right useless.
        bool stands;
    } cases[]{{"half way", {1, 3}, {{35.01F, 0}}, true},
              {"just short", {1, 3}, {{34, 0}}, false},
              {"the other way round", {1, 4}, {{-60, 5}}, true},
              {"there and back", {1, 3}, {{70, 0}, {20, 0}}, false},
              {"no match", {3, 1}, {{70, 0}}, false},
              {"diagonally", {1, 3}, {{64, -64}}, false},
              {"off the board first", {1, 3}, {{0, 30}, {70, 30}}, true},
              {"the first target holds", {1, 3}, {{-8, 0}, {70, 0}}, false},
              {"a tremble picks no target", {1, 3}, {{-6.9F, 0}, {70, 0}}, true}};
    for (const auto& c : cases) {
        start_on(plain);
        driver().press(center_of(c.from));
        // Offsets count from the tile where the drag began, not from the point before.
        for (const vec2 offset : c.path) driver().move_to(center_of(c.from) + offset);
        driver().release();
        settle();
        // The top row 1 1 2 1 turns into 1 1 1 2, and the three 1s go.
        EXPECT_EQ(board(), c.stands ? ". . . 2 | . . 2 3 | 2 3 3 ." : plain) << c.what;
        EXPECT_EQ(stored_board(), board()) << c.what;
    }
}

// The mouse counts in whole points, and the host hands on the middle of one. Logical units are seldom a whole
// number of pixels, and pixels seldom a whole number of points, so each axis rounds in its own way.
TEST_F(PlayTest, TravelAsFarAcrossAsDownPicksNoTileHoweverFarInAWindowOfAnySize) {
    const struct {
        ivec2 points;
        double ratio;  ///< Pixels to a point.
        bool iphone;
    } windows[]{{{400, 711}, 1, false},  {{381, 678}, 1, false},   {{397, 1001}, 1, false},
                {{1023, 577}, 1, false}, {{380, 823}, 1, true},    {{381, 678}, 2, false},
                {{213, 379}, 3, false},  {{381, 677}, 1.5, false}, {{411, 731}, 2.625, false},
                {{383, 829}, 1.25, true}};
    // The middle tile has a neighbour on every side.
    const std::string full = "1 2 1 | 2 1 2 | 1 2 1";
    host.visible = false;
    for (const auto& window : windows) {
        SCOPED_TRACE(fmt::format("{}x{} points at {}", window.points.x, window.points.y, window.ratio));
        args = window.iphone ? std::vector<std::string>{"-iphone"} : std::vector<std::string>{};
        start_on(full);
        // The surface need not be an exact multiple of the points: 411 by 731 at 2.625 becomes
        // 1079 by 1919.
        const ivec2 pixels = glm::round(vec2(window.points) * static_cast<float>(window.ratio));
        host.resize(pixels);
        driver().wait(0.1);

        const Rect& bounds = shell().window.bounds();
        const auto send = [&](PointerEvent::Kind kind, ivec2 point) {
            host.events.emplace_back(
                PointerEvent{kind, PointerEvent::Mouse, 1,
                             share_of_surface(glm::dvec2(point) + 0.5, window.points, pixels)});
            driver().frame();
        };
        const vec2 middle = center_of({2, 2});
        // Logical y grows upwards and points grow downwards, hence the swapped order in y. With
        // bounds from -200 to 200 over 400 points, x = 0 falls on point 200; fractions are cut
        // off.
        const ivec2 from =
            vec2(middle.x - bounds.left, bounds.top - middle.y) / bounds.size() * vec2(window.points);
        // About 100 logical units in points, more than a tile's 70: with bounds 400 wide and 381
        // points it is 95.
        const int far = static_cast<int>(100 * window.points.x / bounds.width());
        for (const ivec2 diagonal : {ivec2(1, 1), ivec2(1, -1), ivec2(-1, 1), ivec2(-1, -1)}) {
            // Down the screen is down the board.
            const std::pair<ivec2, Tile> one_point_more[]{{{diagonal.x, 0}, {2, 2 + diagonal.x}},
                                                          {{0, diagonal.y}, {2 + diagonal.y, 2}}};
            for (const auto& [beyond, neighbour] : one_point_more) {
                SCOPED_TRACE(fmt::format("towards {},{}", beyond.x, beyond.y));
                send(PointerEvent::Press, from);
                ASSERT_TRUE(game().drag);
                // The steps grow with the distance: 1, 2, 4, 7, 11, 17, 26, 40, 61. The loop stops
                // at a target, so one wrong pick is reported once.
                for (int n = 1; n < far && !game().drag->target(); n += n / 2 + 1) {
                    send(PointerEvent::Move, from + n * diagonal);
                    EXPECT_FALSE(game().drag->target()) << n << " points each way";
                }
                // A single point more on one axis breaks the tie and has to decide the direction.
                send(PointerEvent::Move, from + far * diagonal + beyond);
                const std::optional<PendingMove>& target = game().drag->target();
                EXPECT_TRUE(target && target->move.to() == neighbour);
                // Going back to the start before the release keeps the move from standing, so the
                // next round finds the same board.
                send(PointerEvent::Move, from);
                send(PointerEvent::Release, from);
                settle();
            }
        }
        EXPECT_EQ(board(), full);
    }
}

TEST_F(PlayTest, ASwipeWithinOneFrameIsNotLost) {
    start_on(plain);
    // Both events wait for the same frame, without a move between them, so the release itself has
    // to supply the travel.
    driver().send(PointerEvent::Press, center_of({1, 3}));
    driver().send(PointerEvent::Release, center_of({1, 3}) + vec2(90, 0));
    driver().wait(1);
    EXPECT_EQ(game().state->undo_stack.size(), 1U);
    EXPECT_THAT(host.take_sounds(), ElementsAre("matched", "whoosh2"));
}

TEST_F(PlayTest, EverySoundOfAMovePlaysAtItsMoment) {
    start_on(plain);
    const vec2 tile = center_of({1, 3});
    const auto sounds_after_moving_to = [&](float x) {
        driver().move_to(tile + vec2(x, 0));
        driver().wait(0.5);
        return host.take_sounds();
    };
    driver().press(tile);
    EXPECT_THAT(sounds_after_moving_to(30), ElementsAre("windup"));
    EXPECT_THAT(sounds_after_moving_to(31), IsEmpty());
    EXPECT_THAT(sounds_after_moving_to(20), ElementsAre("unwind"));
    driver().release();
    // The release does not cut the sound off; it ends by the time the tile has settled.
    EXPECT_TRUE(host.is_playing("unwind"));
    settle();
    EXPECT_FALSE(host.is_playing("unwind"));

    host.take_sounds();
    driver().press(tile);
    // Going straight past the whole move of 70 gives the match sound without a wind-up.
    EXPECT_THAT(sounds_after_moving_to(80), ElementsAre("matched"));
    driver().release();
    settle();
    EXPECT_THAT(host.take_sounds(), ElementsAre("whoosh2"));
    press_undo();
    EXPECT_THAT(host.take_sounds(), ElementsAre("undo"));
    // Nothing is left to undo, so the button is silent.
    press_undo();
    EXPECT_THAT(host.take_sounds(), IsEmpty());
}

TEST_F(PlayTest, AFixedRingBlinksAndDoesNotTurn) {
    start_on("1 1642 2");
    driver().wait(1.2);  // For the undo tip, since this board is hopeless.
    const Image at_rest = host.screenshot();
    const auto looks_at_rest = [&] { return host.screenshot().bytes == at_rest.bytes; };
    driver().press(center_of({1, 1}));
    driver().move_to(center_of({1, 2}));
    driver().wait(0.08);
    EXPECT_FALSE(looks_at_rest());
    // The times add up: changed after 0.08 seconds, at rest after 0.25 and changed again after
    // 0.42.
    driver().wait(0.17);
    EXPECT_TRUE(looks_at_rest());
    driver().wait(0.17);
    EXPECT_FALSE(looks_at_rest());
    driver().release();
    driver().frame();
    EXPECT_TRUE(looks_at_rest());
    EXPECT_THAT(host.take_sounds(), IsEmpty());
}

TEST_F(PlayTest, ADeadEndPointsToUndoOnceAndUndoSurvivesARestart) {
    start_on("2 1 1 3 1 3 3 2 2");
    EXPECT_FALSE(find("undo tip"));
    // The swap gives 2 1 1 1 3 3 3 2 2. The 1s and 3s go, and the 2s that are left, one at one end
    // and two at the other, cannot be brought together: a dead end.
    play({1, 4, 1, 5});
    driver().wait(1.5);
    driver().snapshot("undo-tip");
    EXPECT_EQ(find("undo tip")->find<Text>()->color.a, 1);
    // At rest the scale is 0.5, so passing 0.59 shows that the button swells.
    driver().wait_until([&] { return game().undo_button->find<Scale>()->scale.x > 0.59F; });

    start();
    EXPECT_FALSE(find("undo tip"));
    // The history comes from the stored record, so the move made before the restart can still be
    // taken back.
    press_undo();
    EXPECT_EQ(stored_board(), "2 1 1 3 1 3 3 2 2");
    driver().wait(1.2);
    EXPECT_EQ(game().undo_button->find<Picture>()->color.a, 0);
    EXPECT_EQ(game().undo_button->find<Scale>()->scale.x, 0.5F);
}

TEST_F(PlayTest, WhateverInterruptsAMoveFinishesItFirst) {
    for (const double moment : {0.0, 0.1}) {
        start_on(plain);
        drag(first_move);
        driver().wait(moment);
        // The undo has to complete the move before it takes it back, which leads to the first
        // board and not to a half-made one.
        press_undo();
        settle();
        EXPECT_EQ(board(), plain);

        drag(first_move);
        driver().wait(moment);
        host.resize({800, 600});
        driver().frame();
        EXPECT_EQ(game().built_for, shell().window.shape());
        EXPECT_EQ(board(), ". . . 2 | . . 2 3 | 2 3 3 .");
        EXPECT_EQ(stored_board(), board());
    }
}

TEST_F(PlayTest, APressInTheFrameThatLaysTheBoardOutAfreshIsNotLost) {
    // The middle tile stays in the window's middle when the window grows wider.
    start_on("1 1 2 1 2");
    const vec2 from = center_of({1, 3});
    // A tile off the middle would shift with the wider window, and the press would miss it.
    ASSERT_EQ(from.x, 0);
    host.resize({500, 711});
    driver().press(from);
    // Shows that the frame with the press is the one that rebuilt the layout.
    ASSERT_EQ(game().built_for, shell().window.shape());
    driver().move_to(from + vec2(72, 0));
    driver().release();
    settle();
    EXPECT_EQ(board(), ". . . 2 2");
}

TEST_F(PlayTest, InterruptingTheLastMoveSolvesThePuzzleAndLeavesTheNextAlone) {
    const std::function<void()> interruptions[]{[&] { press_undo(); },
                                                [&] {
                                                    host.resize({500, 711});
                                                },
                                                [&] { driver().tap(left_button_position(shell().window)); }};
    for (const auto& interrupt : interruptions) {
        start_on(one_move);
        // A level with a hint taken has the toggle in the left corner, which the third
        // interruption taps. It has to be saved, because start loads the record again.
        record().hint_levels = {1};
        shell().save_state();
        start();
        // 40 is past half of 70, so the last move stands and is still under way when the
        // interruption comes.
        driver().drag(center_of({1, 3}), center_of({1, 3}) + vec2(40, 0));
        interrupt();
        driver().frame();
        EXPECT_THAT(stored_record().completed, ElementsAre(1));
        // The next puzzle must equal the untouched one in the pack: an undo or a tap meant for the
        // solved board may not reach it.
        EXPECT_EQ(*game().state, record().current_pack.puzzles[1]);
        EXPECT_EQ(*stored_record().in_progress_game, *game().state);
        EXPECT_THAT(host.take_sounds(), testing::Not(Contains("undo")));
    }
}

// Focus lost, or a release while a popup holds the screen: either way the tile stops following.
TEST_F(PlayTest, AReleaseThatMakesNoMoveStillEndsTheDrag) {
    const std::function<void()> lose_focus = [&] { driver().send(PointerEvent::Cancel, {0, 0}); };
    const std::function<void()> let_go_under_a_popup = [&] {
        // Set by hand, this makes the game treat input as it does under a popup.
        game().running_ani = true;
        driver().release();
        game().running_ani = false;
    };
    for (const auto* end : {&lose_focus, &let_go_under_a_popup}) {
        start_on(plain);
        const Image at_rest = host.screenshot();
        driver().press(center_of({1, 3}));
        driver().move_to(center_of({1, 4}));
        (*end)();
        // Moving on without a drag must not carry the tile along.
        driver().move_to(center_of({1, 4}) + vec2(10, 0));
        driver().wait(0.5);
        EXPECT_FALSE(game().drag);
        EXPECT_EQ(board(), plain);
        EXPECT_TRUE(host.screenshot().bytes == at_rest.bytes);
    }
}

TEST_F(PlayTest, NothingIsDrawnWhileThePlayerThinks) {
    start_on(plain);
    play(first_move);
    press_undo();
    driver().wait(2);
    const int frames = host.frames_presented;
    driver().wait(5);
    EXPECT_EQ(host.frames_presented, frames);
}

TEST(NextPuzzle, SkipsSolvedPuzzlesOnlyInTheNewestPack) {
    const struct {
        int latest_pack;
        std::vector<int> completed;
        int solved;
        // In the newest pack the search skips solved puzzles and wraps round: from 6, with 1, 2, 3
        // and 6 solved, it gives 4. In an older pack it is just the next number, even a solved
        // one, and nothing follows 6.
        std::optional<int> next;
    } cases[]{{3, {1, 2, 4}, 4, 5},
              {3, {1, 2, 3, 6}, 6, 4},
              {3, {1, 2, 3, 4, 5, 6}, 2, {}},
              {4, {4}, 3, 4},
              {4, {}, 6, {}}};
    for (const auto& c : cases) {
        const GlobalState record{
            .current_pack = {.pack_num = 3}, .latest_pack = c.latest_pack, .completed = c.completed};
        EXPECT_EQ(get_next_puzzle(record, c.solved), c.next);
    }
}

TEST(Platforms, APhoneIsPlayedByTouchAndAsksOnceForAReviewFromPackSix) {
    GameRig rig(Platform::Ios);
    int requests = 0;
    // Counts the requests: the solve in pack 5 adds none, and the two in pack 6 together add one.
    rig.host.offered.request_review = [&] { ++requests; };
    rig.host.visible = rig.host.has_audio = false;
    rig.start_with_board(board_from_text(one_move), 5);
    rig.play(first_move);
    EXPECT_EQ(requests, 0);
    rig.start_with_board(board_from_text(one_move), 6);
    rig.play(first_move);
    rig.start();
    rig.solve();
    EXPECT_THAT(rig.record().completed, ElementsAre(1, 2));
    EXPECT_EQ(requests, 1);
}

TEST(Platforms, AndroidWaitsTwoSecondsForItsScreen) {
    GameRig rig(Platform::Android);
    rig.start();
    rig.driver().wait(1.9);
    EXPECT_THAT(rig.shell().root_scene.children(), IsEmpty());
    rig.driver().wait(0.2);
    EXPECT_TRUE(rig.shows<GameState>());
}

TEST_F(PlayTest, APlayTestLeavesTheRecordAloneAndCanAlwaysBeLeft) {
    start();
    // Compared with the count at the end, so even a save of unchanged data would show.
    const int saves = host.stored.saves;
    int left = 0;
    const auto leave = [&] {
        ++left;
        shell().root_scene.remove_children();
    };
    test_puzzle(app().stage, board_from_text("2 1 1 3 1 3 3 2 2"), leave);
    settle();
    play({1, 4, 1, 5});
    press_undo();
    settle();
    driver().tap(right_button_position(shell().window));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(host.stored.saves, saves);
    // The move above leads into a dead end, which in the game itself brings up the undo tip.
    EXPECT_FALSE(record().has_shown_undo_tutorial);

    // In pack 3 a puzzle of the game with a solution would offer a hint.
    start_in_pack(3);
    const int saves_in_pack = host.stored.saves;
    PuzzleState level = board_from_text(one_move);
    level.solution = drags_from_text("1,3R");
    test_puzzle(app().stage, level, leave);
    settle();
    EXPECT_FALSE(find("hint button") || find("solution toggle"));
    // Solving the level leaves the play test without a tap on the button.
    drag(first_move);
    driver().wait_until([&] { return left == 2; });
    EXPECT_EQ(host.stored.saves, saves_in_pack);
    EXPECT_THAT(record().completed, IsEmpty());
}

TEST_F(PlayTest, ALevelWithoutAHistoryShowsNoUndoButton) {
    start();
    PuzzleState level = board_from_text(plain);
    level.mode = "adventure";
    test_puzzle(app().stage, level, [] {});
    settle();
    play(first_move);
    driver().wait(0.3);
    EXPECT_NE(board(), plain);
    // The move was made, yet the button stays invisible in this mode.
    EXPECT_EQ(game().undo_button->find<Picture>()->color.a, 0);
}

TEST_F(PlayTest, TheLevelNameShowsWhenAskedForOnPuzzlesOnly) {
    const struct {
        const char* name;
        const char* mode;
        bool asked;
        // The third and fourth characters of the name: AAFQ gives FQ and GEN-3-1 gives N-.
        const char* shown;  ///< Empty when no name shows.
    } cases[]{{"AAFQ", "puzzle", true, "FQ"},
              {"GEN-3-1", "puzzle", true, "N-"},
              {"AAFQ", "puzzle", false, ""},
              {"AAFN", "adventure", true, ""}};
    for (const auto& c : cases) {
        start();
        record().show_debug_names = c.asked;
        PuzzleState level = board_from_text(plain);
        level.name = c.name;
        level.mode = c.mode;
        test_puzzle(app().stage, level, [] {});
        const Text* label = find("level name") ? find("level name")->find<Text>() : nullptr;
        EXPECT_EQ(label ? label->text() : "", c.shown) << c.name << ' ' << c.mode;
    }
}

TEST_F(PlayTest, TheRecorderWritesThePlayedMovesIntoTheLevelFile) {
    const TempFolder folder;
    PuzzleState level = board_from_text(one_move);
    write_level_file(folder.path() / "TEST.level", level);
    // The solution is taken from the moves played, while the file keeps the board it had before
    // them.
    play_with_undo(level, {1, 4, 1, 3});
    save_solution(level, folder.path(), host.printed);

    const PuzzleState written = read_level_file(folder.path() / "TEST.level");
    EXPECT_EQ(board_text(written), one_move);
    EXPECT_EQ(written.solution, drags_from_text("1,4L"));
    EXPECT_EQ(host.printed.str(), "saved solution for TEST\n");
}

}  // namespace
}  // namespace quorvel
