#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "generator/pack.hpp"

namespace quorvel {

/// The highest pack number that a record may hold: more than a lifetime's play, and still a list that can be
/// shown.
inline constexpr int max_pack_num = 100'000;

/// Everything that survives a restart.
struct GlobalState {
    PackRecord current_pack;  ///< The pack shown on the home screen and played.
    int latest_pack = 1;      ///< The newest pack that is open.

    // Puzzle numbers of the newest pack.
    std::vector<int> completed;
    std::vector<int> ticked;  ///< Completed, and the home screen has shown it.
    std::vector<int> hint_levels;

    /// Shared with the screen that plays it, so that every move changes this record in place.
    std::shared_ptr<PuzzleState> in_progress_game;

    std::int64_t unique_seed = 0;

    bool has_shown_hint_tutorial = false;
    bool has_shown_undo_tutorial = false;
    bool asked_for_review = false;
    bool sfx_muted = false;

    // Read but never set by the game: they take effect when a stored record holds them.
    bool fullscreen = false;
    bool show_debug_names = false;
    std::optional<std::string> language;

    ExtraFields extra;

    bool on_newest_pack() const { return current_pack.pack_num == latest_pack; }
};

inline bool contains(const std::vector<int>& puzzle_numbers, int puzzle_num) {
    return std::find(puzzle_numbers.begin(), puzzle_numbers.end(), puzzle_num) != puzzle_numbers.end();
}

}  // namespace quorvel
