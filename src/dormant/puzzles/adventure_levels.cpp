/*
 * Holds the table of premade levels and answers questions about it. A level stores functions
 * rather than lists, because some goals and colour parameters depend on the colours of the puzzle
 * they are applied to. The makers with fixed lists ignore the puzzle they are given, and those for
 * all colours first collect its colours and then hand over to the fixed ones.
 */
#include "dormant/puzzles/adventure_levels.hpp"

#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

// The set leaves each colour once, in ascending order.
std::vector<int> get_colors(const PuzzleState& state) {
    std::set<int> colors;
    for (const Code code : distinct_codes(state)) colors.insert(display_color1(code));
    return {colors.begin(), colors.end()};
}

GoalMaker goals_colors(const std::map<int, int>& count_of_color) {
    std::vector<AdventureGoal> goals;
    // A goal stands for one ring, so a count becomes that many equal entries: {12, 3} gives three
    // goals of colour 12.
    for (const auto& [color, count] : count_of_color) goals.insert(goals.end(), count, {.color = color});
    // Captured by value, since the maker is called long after the local list is gone.
    return [goals](const PuzzleState&) { return goals; };
}

GoalMaker goals_all_colors(int count) {
    return [count](const PuzzleState& state) {
        std::map<int, int> count_of_color;
        for (const int color : get_colors(state)) count_of_color[color] = count;
        return goals_colors(count_of_color)(state);
    };
}

ParamsMaker params_even(const std::vector<int>& colors) {
    std::vector<ColorParams> params;
    params.reserve(colors.size());
    for (const int color : colors) params.push_back({color});
    return [params](const PuzzleState&) { return params; };
}

std::vector<ColorParams> params_even_all(const PuzzleState& state) {
    return params_even(get_colors(state))(state);
}

}  // namespace

const std::vector<AdventureLevel>& adventure_levels() {
    static const std::vector<AdventureLevel> levels{
        {"AAFN", goals_all_colors(6), params_even_all},
        {"AAFO", goals_colors({{12, 3}}), params_even({2, 4, 6, 7, 10, 11})},
        {"AAFP", goals_colors({{7, 6}}), params_even({3, 4, 9, 10, 11, 12})}};
    return levels;
}

std::optional<std::string> get_next_adventure_mode_level_name(std::string_view name) {
    const std::vector<AdventureLevel>& levels = adventure_levels();
    // Compares with the level before `n`, so the last name finds no match and falls through to the
    // empty result.
    for (std::size_t n = 1; n < levels.size(); ++n)
        if (levels[n - 1].name == name) return levels[n].name;
    return std::nullopt;
}

bool adventure_goals_achieved(const PuzzleState& state) {
    // A puzzle without the field gets an empty list, for which the answer is true.
    const Json goals = state.extra.json().value("adventure_goals", Json::array());
    return std::all_of(goals.begin(), goals.end(), [](const Json& goal) {
        return goal.contains("complete") && goal["complete"] == true;
    });
}

}  // namespace quorvel
