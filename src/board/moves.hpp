#pragma once

#include <optional>
#include <vector>

#include "board/puzzle.hpp"

namespace quorvel {

/// The positions of two rings that trade places. The source moves the way of the drag.
struct SwapPair {
    int source;
    int target;

    bool operator==(const SwapPair&) const = default;
};

/// The rings that one move exchanges. No ring stands in it twice.
struct SwapPairs {
    int offset = 0;  ///< From every source to its target.
    std::vector<SwapPair> pairs;

    bool has_source(int index) const;
    bool has_target(int index) const { return has_source(index - offset); }

    auto begin() const { return pairs.begin(); }
    auto end() const { return pairs.end(); }
    std::size_t size() const { return pairs.size(); }
};

/// What dragging a tile onto its neighbour would move, or nothing when the rules forbid it. Nested rings
/// follow their outer ring down to the first fixed one, and all entangled rings of a group move together or
/// not at all.
std::optional<SwapPairs> tiles_swappable(const PuzzleState& state, int row1, int col1, int row2, int col2);
std::optional<SwapPairs> tiles_swappable(const PuzzleState& state, const Move& move);

/// The same, from the positions of the two outer rings.
std::optional<SwapPairs> find_swap_pairs(const PuzzleState& state, int index1, int index2);

/// The same into `set`, whose room serves again when many moves are weighed. False when the rules forbid
/// the move, and `set` is then of no use.
bool find_swap_pairs(const PuzzleState& state, int index1, int index2, SwapPairs& set);

/// Each ring turns over onto its partner's place, so it arrives mirrored. Doing it twice changes nothing.
void swap_cells(PuzzleState& state, const SwapPairs& swap_pairs);

/// swap_cells for a move that is known to be allowed.
void apply_swap(PuzzleState& state, const Move& move);

/// The matches on the board after a move, those that stood before it included. Leaves the cells as they were.
std::vector<MatchRecord> detect_move_matches(PuzzleState& state, const std::optional<SwapPairs>& swap_pairs,
                                             bool ignore_dots = false);

/// Makes a move at once, removal included, and gives its matches. A move without any does not stand and
/// changes nothing. The undo stack is left alone.
std::vector<MatchRecord> play_move(PuzzleState& state, const Move& move);

/// Whether any move would stand.
bool are_feasible_moves(const PuzzleState& state);

}  // namespace quorvel
