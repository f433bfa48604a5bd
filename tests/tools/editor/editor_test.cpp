/*
 * Drives the level editor with taps and drags on a test window and judges it by the drafts that
 * reach storage and, in one test, by pixels. Helpers turn palette colours, button names and tiles
 * into points for the driver, while stored and stored_board read the draft back from the workshop
 * instead of asking the editor. Each call of open builds a new editor over that same storage, so
 * work passes from one editor to the next only through what was saved.
 */
#include "tools/editor/editor.hpp"

#include <gtest/gtest.h>

#include "board/level_file.hpp"
#include "game/game_state.hpp"
#include "generator/trim.hpp"
#include "shell/widgets.hpp"
#include "support/boards.hpp"
#include "support/data_error.hpp"
#include "support/host/stage_rig.hpp"
#include "support/level_workshop.hpp"
#include "support/same_color.hpp"
#include "tools/levels/import_levels.hpp"
#include "tools/thumbnails/thumbgen.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

/// The middles of the palettes' rows, in the window as it opens.
enum Palette { First = -281, Second = -331, From = 349, To = 299 };

/// The width of a new level's tiles.
constexpr float tile_size = 34;

class EditorTest : public testing::Test, protected StageRig {
protected:
    EditorTest() : StageRig(desktop_window(editor_window)) {
        // The test that reads pixels has to switch this on again before its frame.
        host.visible = false;
        driver.frame_length = 0.05;
    }

    void open(const std::optional<std::string>& name = {}) {
        // The old screen goes first, so that a later search by name finds the new editor's
        // buttons.
        shell.root_scene.remove_children();
        editor.emplace(stage, workshop.storage, name);
    }

    // The button must be in the scene, since the result of the search is dereferenced at once.
    void press(const char* button) { driver.tap(shell.root_scene.find<Translate>(button)->position); }
    // Colours sit 42.5 apart around the middle of the row: colour 1 is at x = -318.75 and colour
    // 16 at 318.75.
    void pick(Palette palette, int color) { driver.tap({42.5 * (color - 8.5), static_cast<int>(palette)}); }

    // Rows count downwards while y grows upwards. The origin lies between columns 10 and 11 and
    // rows 5 and 6, so tile 5,5 has its middle at (-187, 17).
    static vec2 center_of(Tile tile) { return vec2(tile.col - 10.5, 5.5 - tile.row) * tile_size; }

    // Chooses a tool or a kind and taps the tiles with whatever is then selected. An empty list
    // makes the choice only.
    void use(const char* button, const std::vector<Tile>& tiles) {
        press(button);
        for (const Tile tile : tiles) driver.tap(center_of(tile));
    }

    void drag(Tile tile, vec2 travel) {
        driver.drag(center_of(tile), center_of(tile) + travel);
        // Gives a swap time to finish turning before the caller looks at the stored board.
        driver.wait(0.5);
    }

    Draft stored(const std::string& name = "AAAA") { return load_draft(workshop.storage, name).value(); }

    std::string stored_board() {
        PuzzleState state = stored().state;
        // Works on a copy. Trimming removes the empty border, so the expected texts don't depend
        // on where the tiles lie on the canvas.
        trim_level(state);
        return board_text(state);
    }

    /// The game screen once it takes input, if a play-test is on.
    GameState* play_test() {
        GameState* game = shell.root_scene.find<GameState>();
        if (game) driver.wait_until([&] { return !game->running_ani; });
        return game;
    }

    // Declared before the editor, which uses its storage, so that it is destroyed after it.
    LevelWorkshop workshop{R"(["AAAA"])"};
    std::optional<Editor> editor;
};

TEST_F(EditorTest, ALevelGoesAllTheWayFromAnEmptyCanvasToItsThumbnail) {
    const int saves_at_start = host.stored.saves;
    open();
    // Opening without a name stores a blank draft at once, otherwise there would be nothing to
    // load here.
    EXPECT_EQ(stored_board(), ".");

    use("place_outside", {{4, 7}, {9, 20}});
    // Removes the far tile again. Left in place, it would stretch the trimmed board to row 9 and
    // column 20.
    use("delete", {{9, 20}});
    use("fixed", {});
    use("all_edges", {{4, 5}});
    // Switches back from all_edges to placing rings. The kinds and colours chosen next apply to
    // this tool until an edge tool replaces it.
    use("place_outside", {});
    use("entangled", {{4, 6}});
    pick(First, 1);
    use("plain", {{5, 5}, {5, 6}, {5, 7}});
    pick(Second, 16);
    press("dot");
    use("edge_right", {{5, 5}});
    use("edge_left", {{5, 6}});
    pick(First, 7);
    press("plain");
    use("edge_top", {{4, 7}});
    use("edge_bottom", {{5, 5}, {5, 6}});
    // Takes back only the bottom edge of 5,6, so the one at 5,5 stays. A ring's text runs left,
    // top, right, bottom: 1,1,321,7 has the dotted edge on the right and 7 at the bottom.
    press("undo");
    EXPECT_EQ(stored_board(), "1662 2062 2,7,2,2 | 1,1,321,7 321,1,1,1 1");

    pick(From, 1);
    pick(To, 5);
    press("transform");
    // Swaps 4,7 with the tile below it. A vertical swap turns the ring over, so its 7 moves from
    // the top to the bottom and 2,7,2,2 becomes 2,2,2,7.
    drag({4, 7}, {0, -60});
    const std::string finished = "1662 2062 5 | 5,5,325,7 325,5,5,5 2,2,2,7";
    EXPECT_EQ(stored_board(), finished);

    const Draft before_play = stored();
    press("play");
    ASSERT_TRUE(play_test());
    EXPECT_EQ(board_text(*play_test()->state), finished);
    const BoardLayout& layout = play_test()->view.layout;
    // This one move ends the play-test, after which the editor is back without a button press.
    driver.drag(layout.get_board_center({1, 3}), layout.get_board_center({2, 3}));
    driver.wait_until([&] { return !shell.root_scene.find<GameState>(); });

    driver.tap(center_of({1, 1}));
    EXPECT_EQ(outer_ring(stored().state, {1, 1}), solid_ring(2)) << "the choices start afresh";
    // Undoing the extra ring must restore both the level and the length of the history, which
    // shows that playing added nothing to either.
    press("undo");
    EXPECT_EQ(stored().state, before_play.state);
    EXPECT_EQ(stored().editor_undo.size(), before_play.editor_undo.size());

    const std::filesystem::path& folder = workshop.folder.path();
    import_levels(workshop.files, folder, host.printed);
    const PuzzleState level = read_level_file(folder / "AAAA.level");
    EXPECT_EQ(board_text(level), finished);
    thumbgen(stage, level, folder / "AAAA.png");
    const Image thumbnail = decode_png(read_required_file(folder / "AAAA.png"));
    // The board has three columns and two rows, so a point 35 across and 20 down lies on it, while
    // 20 across and 35 down misses it. An image with its axes exchanged would fail.
    EXPECT_EQ(thumbnail.pixel(83 + 35, 83 + 20)[3], 255);
    EXPECT_EQ(thumbnail.pixel(83 + 20, 83 + 35)[3], 0);

    open();
    // The history comes from storage, as this editor was just opened, and it reaches back to the
    // blank canvas.
    for (std::size_t n = 0; n < before_play.editor_undo.size(); ++n) press("undo");
    EXPECT_EQ(stored().state, blank_draft("AAAA").state);
    EXPECT_EQ(host.stored.saves, saves_at_start);
}

TEST_F(EditorTest, AGestureIsASwapATapOrNothing) {
    open();
    use("place_outside", {{5, 5}, {5, 5}});
    pick(First, 4);
    use("place_outside", {{5, 6}});
    // The tool is now delete, so a gesture taken as a tap shows up as a lost outer ring.
    press("delete");

    const struct {
        vec2 travel;
        // Towards the filled tile on the right, 51 swaps, 49 does nothing and 6 counts as a tap.
        // Towards an empty tile even 60 is a tap: the outer 2 goes and nothing moves.
        const char* board;
    } cases[] = {{{51, 0}, "4 2/2"}, {{300, 20}, "4 2/2"}, {{49, 0}, "2/2 4"},
                 {{6, 0}, "2 4"},    {{-60, 0}, "2 4"},    {{0, 60}, "2 4"}};
    for (const auto& [travel, board] : cases) {
        drag({5, 5}, travel);
        EXPECT_EQ(stored_board(), board) << travel.x << ", " << travel.y;
        // The setup made three items. Undoing only beyond them gives each case the same board,
        // even after a gesture that did nothing.
        if (stored().editor_undo.size() > 3) press("undo");
    }

    for (const float travel : {0, 80}) {
        driver.press(center_of({5, 5}));
        driver.move_to(center_of({5, 5}) + vec2(travel, 0));
        driver.send(PointerEvent::Cancel, {});
        driver.wait(0.5);
    }
    driver.tap(center_of({1, 1}));
    EXPECT_EQ(stored().editor_undo.size(), 3U) << "presses cut short, and deleting from an empty tile";
}

TEST_F(EditorTest, NothingThatInterruptsATurningSwapLosesIt) {
    open();
    use("place_outside", {{5, 5}, {5, 5}, {5, 6}});
    // Tiny frames leave the swap still turning when the next input arrives.
    driver.frame_length = 0.001;
    const auto start_swap = [&] { driver.drag(center_of({5, 5}), center_of({5, 5}) + vec2(60, 0)); };

    start_swap();
    press("undo");
    // The interrupted swap counts as made, and undo takes back that swap instead of the last
    // placed ring.
    EXPECT_EQ(stored_board(), "2/2 2");

    press("delete");
    start_swap();
    host.resize({1200, 750});
    driver.frame();
    EXPECT_EQ(stored_board(), "2 2/2");
    driver.tap(center_of({5, 6}));
    EXPECT_EQ(stored_board(), "2 2") << "the tool is kept as well";

    start_swap();
    host.events.emplace_back(KeyEvent{escape_key});
    // Escape ends the run, so the swap has to be stored before this frame returns.
    EXPECT_FALSE(driver.frame());
    EXPECT_TRUE(std::holds_alternative<SwapItem>(stored().editor_undo.back()));
}

TEST_F(EditorTest, APlayTestReturnsToALevelThatWasNeverSaved) {
    open();
    press("play");
    EXPECT_FALSE(play_test()) << "the level is empty";

    open("AABA");
    press("play");
    ASSERT_TRUE(play_test());
    driver.tap(right_button_position(shell.window));
    // Opening and playing a level from its file must leave no draft behind.
    EXPECT_FALSE(workshop.storage.load("AABA"));
    press("transform");
    // The transform changes no colour here, yet it stores the draft, which is why stored can now
    // find one.
    EXPECT_EQ(stored("AABA").state, load_level(shell.files, "AABA"));

    press("new");
    EXPECT_EQ(stored("AAAB").state, blank_draft("AAAB").state);
}

TEST_F(EditorTest, AFailedSaveIsNotPassedOver) {
    open();
    const std::filesystem::path file = workshop.storage.location("AAAA");
    std::filesystem::remove(file);
    // A folder in place of the draft's file makes the write fail.
    make_folder(file);
    EXPECT_TRUE(data_error_of([&] { driver.tap(center_of({1, 1})); }).starts_with("cannot write"));
}

TEST_F(EditorTest, EverySideShowsItsColoursAndItsKind) {
    open();
    pick(First, 13);
    pick(Second, 1);
    int col = 0;
    for (const char* mask : {"plain", "dot", "fixed", "entangled"}) use(mask, {{1, ++col}});
    pick(First, 10);
    press("plain");
    // 2,1 has no ring, so this also covers an edge set on an empty tile.
    use("edge_bottom", {{1, 1}, {2, 1}});
    host.visible = true;
    driver.frame();
    driver.snapshot("editor");

    // The offset is in window units from the tile's middle, with positive y towards the top side.
    const auto shows = [&](Tile tile, vec2 offset, int color) {
        return same_color(driver.color_at(center_of(tile) + offset), colors::tile_color(color), 0.1F);
    };
    // Three places along the middle of the top side.
    const auto marks = [&](Tile tile) {
        std::string text;
        // A # is the second colour and a - the first. The second colour reaches further along the
        // side with each kind: not at all for plain, past 0 for dot, past 5 for fixed and past 8
        // for entangled.
        for (const float x : {0, 5, 8})
            text += shows(tile, {x, 13}, 1) ? '#' : shows(tile, {x, 13}, 13) ? '-' : '?';
        return text;
    };
    EXPECT_EQ(marks({1, 1}), "---");
    EXPECT_EQ(marks({1, 2}), "#--");
    EXPECT_EQ(marks({1, 3}), "##-");
    EXPECT_EQ(marks({1, 4}), "###");
    EXPECT_TRUE(shows({1, 1}, {0, -14}, 10));
    EXPECT_TRUE(shows({2, 1}, {0, -14}, 10)) << "a side of an empty tile";
}

}  // namespace
}  // namespace quorvel
