#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/puzzle.hpp"

namespace quorvel {

/// One ring of a colour to be matched.
struct AdventureGoal {
    std::string kind = "color";
    int color = 0;

    bool operator==(const AdventureGoal&) const = default;
};

/// How often a colour comes up in refills, and from when on.
struct ColorParams {
    int color = 0;
    int freq = 1;
    int start = 0;

    bool operator==(const ColorParams&) const = default;
};

using GoalMaker = std::function<std::vector<AdventureGoal>(const PuzzleState&)>;
using ParamsMaker = std::function<std::vector<ColorParams>(const PuzzleState&)>;

struct AdventureLevel {
    std::string name;
    GoalMaker goals;
    ParamsMaker params;
};

/// The premade levels of mode "adventure", in playing order.
const std::vector<AdventureLevel>& adventure_levels();

/// Nothing after the last level, and for a name that is not listed.
std::optional<std::string> get_next_adventure_mode_level_name(std::string_view name);

/// Whether every one of the puzzle's `adventure_goals` is marked `complete`.
bool adventure_goals_achieved(const PuzzleState& state);

}  // namespace quorvel
