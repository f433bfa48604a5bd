/*
 * Loads each adventure level from the data files and compares its goals, colours and successor
 * with a fixed table, then checks when a board's goals count as achieved. The table is in the
 * order of the level list, so the two must be changed together.
 */
#include "dormant/puzzles/adventure_levels.hpp"

#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "board/level_file.hpp"

namespace quorvel {
namespace {

TEST(AdventureLevels, GiveTheirGoalsAndColoursAndFollowOneAnother) {
    const struct {
        std::map<int, int> goals;
        std::vector<ColorParams> params;
        std::optional<std::string> next;
    } expected[] = {
        {{{2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {9, 6}},
         {{2}, {3}, {4}, {5}, {6}, {7}, {9}},
         "AAFO"},
        {{{12, 3}}, {{2}, {4}, {6}, {7}, {10}, {11}}, "AAFP"},
        {{{7, 6}}, {{3}, {4}, {9}, {10}, {11}, {12}}, std::nullopt},
    };
    ASSERT_EQ(adventure_levels().size(), std::size(expected));
    for (std::size_t n = 0; n < std::size(expected); ++n) {
        const AdventureLevel& level = adventure_levels()[n];
        SCOPED_TRACE(level.name);
        const PuzzleState state = load_level(DataFiles::beside_program(), level.name);
        std::map<int, int> goals;
        // Goals are counted by colour, so {12, 3} in the table means three separate goals of
        // colour 12.
        for (const AdventureGoal& goal : level.goals(state)) ++goals[goal.color];
        EXPECT_EQ(goals, expected[n].goals);
        EXPECT_EQ(level.params(state), expected[n].params);
        EXPECT_EQ(get_next_adventure_mode_level_name(level.name), expected[n].next);
    }
    // A name that is not an adventure level gets the same answer as the last level: nothing
    // follows.
    EXPECT_EQ(get_next_adventure_mode_level_name("AABA"), std::nullopt);
}

TEST(AdventureLevels, AreAchievedWhenNoGoalIsOpen) {
    const std::pair<const char*, bool> cases[] = {
        {R"({})", true},
        {R"({"adventure_goals": [{"complete": true}, {"complete": true}]})", true},
        {R"({"adventure_goals": [{"complete": true}, {"color": 7}]})", false},
        {R"({"adventure_goals": [{"complete": false}, {"complete": true}]})", false},
    };
    for (const auto& [fields, achieved] : cases)
        EXPECT_EQ(adventure_goals_achieved({.extra = ExtraFields(parse_json(fields))}), achieved) << fields;
}

}  // namespace
}  // namespace quorvel
