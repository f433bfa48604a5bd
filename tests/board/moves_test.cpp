/*
 * Checks which drags the board accepts, what they displace and when a move stays. A drag is
 * written as row, column and direction, and is worked out into pairs of cells before anything
 * changes; swapping those pairs then changes the board. The first test compares two ways to find
 * the pairs and reverses each swap, the second compares the matches foreseen with those of the
 * move played, and the last asks whether a useful move is left.
 */
#include "board/moves.hpp"

#include <gtest/gtest.h>

#include "support/boards.hpp"

namespace quorvel {
namespace {

// 16xx is fixed; 202x, 204x and 206x are three entangled groups.
TEST(Moves, ExchangeTheRingsThatTheRulesAllow) {
    // Stands in the `after` column for a drag that gives no swap, so that one comparison serves
    // both outcomes.
    constexpr const char* refused = "refused";
    // A tile crossing a column border is mirrored: 1,2,3,4 lands as 3,2,1,4, while a row border
    // exchanges the second and fourth sides. In the case of the displaced group, 2021 goes right
    // and takes 2023 along; that pushes 2044 to the left, so its partner 2046 goes left too,
    // against the 5.
    const struct {
        const char* rule;
        const char* before;
        const char* drag;
        const char* after;
    } cases[]{
        {"mirrored across columns", "1,2,3,4 5,6,7,8", "1,1R", "7,6,5,8 3,2,1,4"},
        {"mirrored across rows", "1,2,3,4 | 5,6,7,8", "2,1U", "5,8,7,6 | 1,4,3,2"},
        {"not onto an empty place", "1 .", "1,1R", refused},
        {"one fixed side holds a tile", "1,1,1,1621 2", "1,1R", refused},
        {"and keeps others off it", "1,1,1,1621 2", "1,2L", refused},
        {"nested rings follow, into empty places too", "1/2/3 4", "1,1R", "4 1/2/3"},
        {"a fixed ring keeps all inside it", "1/2/3 4/1625/6", "1,1R", "4/2/3 1/1625/6"},
        {"a partner follows, with its nested rings", "2021 2 | 2023/5 4", "1,1R", "2 2021 | 4 2023/5"},
        {"the target's partner goes the other way", "1 2022 | 3 2024", "1,1R", "2022 1 | 2024 3"},
        {"another group stays", "2021 2 | 2043 4", "1,1R", "2 2021 | 2043 4"},
        {"a displaced group follows in turn", "2021 2 | 2023 2044 | 5 2046", "1,1R",
         "2 2021 | 2044 2023 | 2046 5"},
        {"a partner needs a tile to trade with", "2021 2 | 2023 .", "1,1R", refused},
        {"and not a fixed one", "2021 2 | 2023 1624", "1,1R", refused},
        {"a partner cannot leave the board", "2021 2 | 3 2024", "1,1R", refused},
        {"nor wrap into the next row", "2021 2 2023 | 4 5 6", "1,1R", refused},
        {"partners cannot trade places", "2021 2022", "1,1R", refused},
        {"no ring moves both ways", "2021 2 3 | 4 2025 6 | 7 2028 2029", "1,1R", refused},
        {"a nested partner moves under its outer ring", "2021 2 | 3/2024 5", "1,1R", "2 2021 | 3 5/2024"},
        {"but needs a ring to land in", "2021 2 | 3/2024 .", "1,1R", refused},
        {"a nested ring that is held back holds back no other", "1/2022/3 4/5/6 | 7 2028", "1,1R",
         "4/2022/6 1/5/3 | 7 2028"},
        {"a nested ring's partner brings its own", "1/2022 3 | 2024/5 6", "1,1R", "3 1/2022 | 6 2024/5"},
    };
    SwapPairs reused;  // From case to case, as a search weighs move after move.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        PuzzleState state = board_from_text(c.before);
        const Move drag = drags_from_text(c.drag).at(0);
        const std::optional<SwapPairs> swap_pairs = tiles_swappable(state, drag);
        // The same question asked of the outer rings, with a buffer that still holds the pairs of
        // the case before. Leftovers would show as a difference from the fresh result.
        const bool allowed = find_swap_pairs(state, get_ring_index(state, drag.row1, drag.col1, 1),
                                             get_ring_index(state, drag.row2, drag.col2, 1), reused);
        EXPECT_EQ(allowed, swap_pairs.has_value());
        // The buffer is compared just after a success; what a refusal leaves in it is not fixed
        // here.
        if (allowed && swap_pairs) {
            EXPECT_EQ(reused.offset, swap_pairs->offset);
            EXPECT_EQ(reused.pairs, swap_pairs->pairs);
        }

        if (swap_pairs) swap_cells(state, *swap_pairs);
        EXPECT_EQ(swap_pairs ? board_text(state) : refused, c.after);

        // The swap is its own inverse, since mirroring twice restores a ring. The same pairs have
        // to bring back the first board.
        if (swap_pairs) swap_cells(state, *swap_pairs);
        EXPECT_EQ(board_text(state), c.before);
    }
}

// Moving column 3 gives 1 1 1 2 2 2 and clears all six. Moving column 2 gives 1 2 1 1 2 2, which
// has no group, so the board is put back. In the last case the three 1s stood already and the 3
// and 2 add nothing, yet the move stays; the third tile then shows its 4 and is refilled with it.
TEST(Moves, StandOnlyWithAMatchWhichMayHaveStoodBefore) {
    const struct {
        const char* before;
        const char* drag;
        const char* after;
    } cases[]{
        {"1 1 2 1 2 2", "1,3R", ". . . . . ."},
        {"1 1 2 1 2 2", "1,2R", "1 1 2 1 2 2"},
        {"1 1 1/4 2 3", "1,4R", ". . 4/4 3 2"},
    };
    for (const auto& c : cases) {
        PuzzleState state = board_from_text(c.before);
        const Move move = drags_from_text(c.drag).at(0);
        // Looked up before the move is played. The board has to be unchanged afterwards, or
        // `play_move` would start from another position.
        const std::vector<MatchRecord> foreseen = detect_move_matches(state, tiles_swappable(state, move));
        EXPECT_EQ(board_text(state), c.before);
        EXPECT_EQ(play_move(state, move), foreseen);
        EXPECT_EQ(board_text(state), c.after);
    }
}

TEST(Moves, FeasibleMovesAreSoughtAlongRowsAndColumns) {
    // Exchanging the last two tiles puts three 1s together; in the third board the fixed 1622
    // stands in the way.
    EXPECT_TRUE(are_feasible_moves(board_from_text("1 1 2 1")));
    EXPECT_TRUE(are_feasible_moves(board_from_text("1 | 1 | 2 | 1")));
    EXPECT_FALSE(are_feasible_moves(board_from_text("1 1 1622 1")));
    EXPECT_FALSE(are_feasible_moves(board_from_text("1 2 3 | 1 . 1")));
}

}  // namespace
}  // namespace quorvel
