#pragma once

#include <optional>
#include <vector>

#include "dormant/menus/menu_flow.hpp"

namespace quorvel {

/// The rows of one column. A row without an entry stands for the ranks that are left out there.
using ScoreRows = std::vector<std::optional<LeaderboardEntry>>;

/// The top entries or, for a player who is not among them, the top ten and then the player's neighbours.
ScoreRows merge_scores(const std::vector<LeaderboardEntry>& global, const std::vector<LeaderboardEntry>& nbh);

/// Shows the global ranking beside that of the player's friends. The columns fill as Steam answers. They are
/// laid out for a window at least 800 units wide.
void display_leaderboard(const MenuFlow& flow);

}  // namespace quorvel
