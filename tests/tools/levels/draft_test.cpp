/*
 * Tests the edits of a draft, their undo history and the text form that stores both. Random edits
 * are compared with a list of earlier states after a trip through the text, while fixed examples
 * cover recolouring, an older record and histories that don't fit their level. The random test
 * relies on edit_at_random adding no more than one history item per call.
 */
#include "tools/levels/draft.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/data/random.hpp"
#include "support/boards.hpp"
#include "support/data_error.hpp"
#include "tools/levels/draft_text.hpp"

namespace quorvel {
namespace {

/// Adds at most one item to the history. Half the codes are entangled, in few groups, to make tangled swaps.
void edit_at_random(Draft& draft, Random& rand) {
    constexpr CodeKind kinds[]{CodeKind::Plain,     CodeKind::Dot,       CodeKind::Fixed,
                               CodeKind::Entangled, CodeKind::Entangled, CodeKind::Entangled};
    // integer(n) is used as a number from 1 to n, which suits tiles directly and needs 1 taken off
    // for array indexes.
    const Tile tile{rand.integer(draft.state.num_rows), rand.integer(draft.state.num_cols)};
    const Side side = all_sides[rand.integer(4) - 1];
    const Tile next = neighbour(tile, side);
    const int first = rand.integer(8);
    const int second = rand.integer(8);
    const Code code = make_color(first, second, kinds[rand.integer(6) - 1]);

    const int edit = rand.integer(10);
    // Of ten equally likely numbers, three place a ring, one each sets an edge, erases or
    // recolours, and four swap. A swap towards a neighbour off the board is dropped, and the call
    // then changes nothing.
    if (edit <= 3) draft.place_ring(tile, code);
    else if (edit == 4) draft.set_edge(tile, side, code);
    else if (edit == 5) draft.erase_ring(tile);
    else if (edit == 6) draft.transform_colors(first, second);
    else if (on_board(draft.state, next)) draft.swap_tiles({tile.row, tile.col, next.row, next.col});
}

TEST(Draft, AnyRunOfEditsIsUndoneStepByStepAfterReopening) {
    for (int seed = 1; seed <= 150; ++seed) {
        Random rand(seed);
        // Odd seeds start with gaps and up to three rings on a tile, even seeds with a nearly full
        // board of single rings.
        Draft draft{board_from_text(seed % 2 ? "1/2/3 . 4 | 5/6 7 . | . 1 2" : "1 2 3 4 | 5 6 7 .")};
        std::vector<PuzzleState> before;
        while (before.size() < 60) {
            const PuzzleState state = draft.state;
            edit_at_random(draft, rand);
            // Grows by one copy of the earlier state if the edit was recorded and stays as it is
            // otherwise. before[n] is thus the state that undoing item n must bring back.
            before.resize(draft.editor_undo.size(), state);
        }

        // The undo steps below use only what the text preserved.
        draft = draft_from_text(draft_to_text(draft));
        for (; !before.empty(); before.pop_back()) {
            ASSERT_TRUE(draft.undo());
            ASSERT_EQ(draft.state, before.back()) << "seed " << seed << ", edit " << before.size();
        }
        EXPECT_FALSE(draft.undo());
    }
}

TEST(Draft, TransformChangesOneColourOfEachCodeAndKeepsItsKind) {
    Draft draft{board_from_text("2 3 . 62 43 42 1662 1643 2042 2043")};
    draft.transform_colors(2, 16);
    // Where a code has two colours, it is 20 times the second plus the first: 62 becomes 76
    // through its first colour and 43 becomes 323 through its second. In 42 both are 2 and only
    // the first changes, giving 56. The 1600 or 2000 added for the kind stays.
    EXPECT_EQ(board_text(draft.state), "16 3 . 76 323 56 1676 1923 2056 2323");
}

std::string stored_with(const std::string& history) {
    // Doubled braces come out as single ones, and the history fills the one real placeholder. The
    // level has two tiles of one ring, 1 and 2, with four cells each.
    return fmt::format(R"(return {{name = "ABCD", mode = "inf", puzzle_mode = true, version = 1, num_rows = 1,
        num_cols = 2, depth = 1, cells = {{1, 1, 1, 1, 2, 2, 2, 2}}, editor_undo = {{{}}}}})",
                       history);
}

TEST(DraftText, AnOlderRecordLoadsAndItsHistoryCanBeUndone) {
    Draft draft = draft_from_text(stored_with(R"({kind = "place", row = 1, col = 1, color = 2},
                                                 {kind = "swap", row1 = 1, col1 = 1, row2 = 1, col2 = 2})"));
    EXPECT_EQ(draft.state.mode, "puzzle");
    EXPECT_EQ(draft.state.version, 2);
    draft = draft_from_text(draft_to_text(draft));
    draft.undo();
    // The record holds the board after both edits, 1 2. Undoing the swap gives 2 1, and undoing
    // the placement then empties the first tile.
    EXPECT_EQ(board_text(draft.state), "2 1");
    draft.undo();
    EXPECT_EQ(board_text(draft.state), ". 1");
}

TEST(DraftText, RefusesAHistoryThatDoesNotFitItsLevel) {
    // Among the misfits are row 2 in a level of one row, three colours for a ring of four sides,
    // four cells where the level has eight, and a swap of a tile with itself.
    for (const char* item : {
             R"({kind = "paint"})",
             R"({kind = "place", row = 2, col = 1, color = 2})",
             R"({kind = "edge", row = 1, col = 1, edge = 4, color = 2})",
             R"({kind = "edge", row = 1, col = 1, edge = 0, color = 500})",
             R"({kind = "erase", row = 1, col = 1, colors = {1, 1, 1}})",
             R"({kind = "transform", cells = {1, 1, 1, 1}})",
             R"({kind = "swap", row1 = 1, col1 = 1, row2 = 1, col2 = 1})",
             R"({kind = "swap", row1 = 1, col1 = 1, row2 = 1, col2 = 2, pairs = {{source = 1, target = 8}}})",
             R"({kind = "swap", row1 = 1, col1 = 1, row2 = 1, col2 = 2, pairs = {{source = 9, target = 5}}})",
         }) {
        EXPECT_THAT(data_error_of([&] { draft_from_text(stored_with(item)); }),
                    testing::StartsWith("editor_undo: "))
            << item;
    }
}

}  // namespace
}  // namespace quorvel
