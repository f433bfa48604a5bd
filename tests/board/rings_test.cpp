/*
 * Checks how the rings of one tile shift when some are matched away, put in or taken out. Boards
 * go in and come out as text, from the outermost ring inwards. The mode and the extra fields of
 * the state decide what a full tile gets as its new innermost ring.
 */
#include "board/rings.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/boards.hpp"

namespace quorvel {
namespace {

// In "1/2/1643,4,65,6" the outer ring goes, the others move out and the last is repeated as
// 3,4,5,6, without fixed sides or dots; adventure mode repeats 1643 as it is. A tile that was not
// full, like "1/2/.", gets no refill, nor does one whose rings are all matched.
TEST(Rings, AMatchMovesRingsOutwardsAndRefillsAFullTile) {
    const struct {
        const char* mode;
        const char* before;
        int count;
        const char* after;
    } cases[]{
        {"puzzle", "1", 1, "."},
        {"puzzle", "1/2/1643,4,65,6", 1, "2/1643,4,65,6/3,4,5,6"},
        {"puzzle", "1/1/2043", 2, "2043/3/3"},
        {"puzzle", "1/1/1", 3, "."},
        {"puzzle", "1/2/.", 1, "2"},
        {"puzzle", "2/./.", 1, "."},
        {"adventure", "1/2/1643", 1, "2/1643/1643"},
    };
    for (const auto& c : cases) {
        // The 9s on both sides show that the neighbours are left alone.
        PuzzleState state = board_from_text(fmt::format("9 {} 9", c.before));
        state.mode = c.mode;
        expand_tile(state, 1, 2, c.count);
        EXPECT_EQ(board_text(state), fmt::format("9 {} 9", c.after)) << c.before;
    }
}

// The plain 3 replaces 1643 at score 201, but not at 200, nor with a 2 above it. The last case
// starts with plain rings and records its score of 70.
TEST(Rings, TheEndlessModeRewardsAScoreNowAndThen) {
    const struct {
        const char* fields;
        const char* before;
        const char* after;
        int last_reward;
    } cases[]{
        {R"({"score": 201})", "1/3/1643", "3/1643/3", 0},
        {R"({"score": 201})", "1/2/1643", "2/1643/1643", 0},
        {R"({"score": 200})", "1/3/1643", "3/1643/1643", 0},
        {R"({"score": 300, "relaxed_mode": true})", "1/3/1643", "3/1643/1643", 0},
        {R"({"score": 300, "last_full_color_tile_score": 260})", "1/3/1643", "3/1643/1643", 260},
        {R"({"score": 70})", "1/3/3", "3/3/3", 70},
    };
    for (const auto& c : cases) {
        PuzzleState state = board_from_text(c.before);
        state.mode = "inf";
        state.extra = ExtraFields(parse_json(c.fields));
        expand_tile(state, 1, 1, 1);
        EXPECT_EQ(board_text(state), c.after) << c.fields;
        // A missing field reads as 0, so 0 also means that nothing was recorded.
        EXPECT_EQ(state.extra.json().value("last_full_color_tile_score", 0), c.last_reward) << c.fields;
    }
}

// The 3 is pushed out by the insertion and does not return, so removing the new ring leaves two
// rings rather than the first board.
TEST(Rings, InsertingLosesTheInnermostAndRemovingRefillsNothing) {
    PuzzleState state = board_from_text("1/2/3 9");
    insert_ring(state, 1, 1, {4, 5, 6, 7});
    EXPECT_EQ(board_text(state), "4,5,6,7/1/2 9");
    remove_ring(state, 1, 1);
    EXPECT_EQ(board_text(state), "1/2 9");
}

}  // namespace
}  // namespace quorvel
