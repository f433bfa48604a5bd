#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "board/matches.hpp"
#include "board/moves.hpp"
#include "board/puzzle.hpp"
#include "board/rings.hpp"
#include "board/tile_set.hpp"

namespace quorvel {

struct CellsHash {
    std::size_t operator()(const std::vector<Code>& cells) const {
        std::size_t hash = 0;
        for (const Code code : cells) hash = hash * 31 + code;
        return hash;
    }
};

/// Whether some island of tiles is too small for a match, so that the board is never cleared.
inline bool has_stranded_island(const PuzzleState& state) {
    const std::vector<std::vector<Tile>> all = islands(state);
    return std::any_of(all.begin(), all.end(),
                       [&](const std::vector<Tile>& island) { return std::ssize(island) < state.match_sz; });
}

/// How forgiving a puzzle is: the chance that a player clears it who, until no move stands, picks one of the
/// moves that stand, each as likely as the next. Exact, from every position that such play can reach.
///
/// A tile dragged onto its neighbour and the neighbour dragged back onto it count as one move: they give the
/// same position, unless entangled rings follow the drag.
inline double forgiving_chance(const PuzzleState& puzzle) {
    // Only what the rules read, so that a copy costs little.
    const PuzzleState start{.match_sz = puzzle.match_sz,
                            .depth = puzzle.depth,
                            .num_rows = puzzle.num_rows,
                            .num_cols = puzzle.num_cols,
                            .cells = puzzle.cells};
    std::unordered_map<std::vector<Code>, double, CellsHash> known;
    const auto chance = [&](const auto& self, const PuzzleState& state) -> double {
        if (is_board_clear(state)) return 1;
        if (has_stranded_island(state)) return 0;
        if (const auto found = known.find(state.cells); found != known.end()) return found->second;
        double sum = 0;
        int standing = 0;
        // Each move is weighed on the trial board and turned back, so that only one that stands is copied.
        PuzzleState trial = state;
        for_each_tile(state, [&](Tile tile) {
            for (const Tile next : {neighbour(tile, Right), neighbour(tile, Bottom)}) {
                if (!on_board(state, next)) continue;
                const std::optional<SwapPairs> swap =
                    tiles_swappable(state, tile.row, tile.col, next.row, next.col);
                const std::vector<MatchRecord> matches = detect_move_matches(trial, swap);
                if (matches.empty()) continue;
                PuzzleState after = state;
                swap_cells(after, *swap);
                remove_matched_rings(after, matches);
                ++standing;
                sum += self(self, after);
            }
        });
        return known[state.cells] = standing == 0 ? 0 : sum / standing;
    };
    return chance(chance, start);
}

}  // namespace quorvel
