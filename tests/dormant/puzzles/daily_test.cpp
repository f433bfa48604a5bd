/*
 * Generates daily puzzles from dates and checks that they are distinct, solvable, repeatable and
 * can be matched to their saved set by the seed in their name.
 */
#include "dormant/puzzles/daily.hpp"

#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "board/checks.hpp"
#include "shell/global_state.hpp"

namespace quorvel {
namespace {

TEST(Daily, EveryPuzzleOfAMonthIsNewAndReplaysToAClearBoard) {
    std::set<std::vector<Code>> boards;
    for (int day = 1; day <= 31; ++day) {
        for (int puzzle_num = 1; puzzle_num <= num_daily_puzzles; ++puzzle_num) {
            const PuzzleState state =
                gen_daily_puzzle_from_seed(get_date_seed({2026, 3, day}), puzzle_num).state;
            SCOPED_TRACE(state.name);
            // One set spans the whole month, so a board repeated on another day fails as well.
            EXPECT_TRUE(boards.insert(state.cells).second);
            EXPECT_EQ(state.depth, puzzle_num <= 4 ? 1 : puzzle_num <= 11 ? 2 : 3);
            EXPECT_GE(state.solution.value().size(), 2U);
            EXPECT_NO_THROW(check_clears_board(state, state.solution.value()));
        }
    }
}

TEST(Daily, APuzzleBelongsToItsDate) {
    // std::tm counts months from 0 and years from 1900, so this is 3 March 2026, a Tuesday;
    // weekday 3 therefore counts Sunday as 1. Noon keeps the date steady if the hour shifts.
    std::tm noon{.tm_hour = 12, .tm_mday = 3, .tm_mon = 2, .tm_year = 126};
    const Date date = today(std::mktime(&noon));
    EXPECT_EQ(date.weekday, 3);

    const PuzzleState state = gen_daily_puzzle_from_seed(get_date_seed(date), 13).state;
    EXPECT_EQ(state.name, "DAILY-202615300-13");
    EXPECT_EQ(state.depth, 3);
    EXPECT_EQ(state, gen_daily_puzzle_from_seed(get_date_seed(date), 13).state);

    GlobalState record;
    EXPECT_EQ(get_daily_set(record, state), nullptr);
    // The bare 7 must be skipped, not read as a set. The result points into the record's own JSON.
    record.extra =
        ExtraFields(parse_json(R"({"saved_dailies": [7, {"seed": 202615200}, {"seed": 202615300}]})"));
    EXPECT_EQ(get_daily_set(record, state), &record.extra.json()["saved_dailies"][2]);
    EXPECT_EQ(get_daily_set(record, PuzzleState{}), nullptr);
}

}  // namespace
}  // namespace quorvel
