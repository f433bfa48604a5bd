#include "board/moves.hpp"

#include <algorithm>

#include "board/matches.hpp"
#include "board/rings.hpp"

namespace quorvel {
namespace {

/// From a ring's position to that of the ring inside it.
constexpr int ring_stride = 4;

bool within_cells(const PuzzleState& state, int index) {
    return index >= 1 && index <= std::ssize(state.cells);
}

Code left_code(const PuzzleState& state, int index) { return state.cells[index - 1]; }

/// Outer rings need each other; a nested ring may also move into an empty place.
bool ring_indices_swappable(const PuzzleState& state, int index1, int index2) {
    if (!within_cells(state, index1) || !within_cells(state, index2)) return false;
    const int filled = (left_code(state, index1) != 0) + (left_code(state, index2) != 0);
    const int needed = get_index_k(state, index1) == 1 ? 2 : 1;
    return filled >= needed && !ring_is_fixed(ring_at(state, index1)) &&
           !ring_is_fixed(ring_at(state, index2));
}

/// The other rings of a ring's entanglement group, at any level.
std::vector<int> find_entangled_ring_indices_from_index(const PuzzleState& state, int index) {
    std::vector<int> partners;
    const Code code = left_code(state, index);
    if (!color_is_entangled(code)) return partners;
    for (int other = 1; within_cells(state, other); other += ring_stride) {
        const Code other_code = left_code(state, other);
        if (other != index && color_is_entangled(other_code) &&
            display_color2(other_code) == display_color2(code)) {
            partners.push_back(other);
        }
    }
    return partners;
}

/// Whether the pair would move a ring that the set already moves the other way.
bool collides(const SwapPairs& set, int source) {
    return set.has_target(source) || set.has_source(source + set.offset);
}

bool find_entangled_swap_pairs_transitive(const PuzzleState& state, SwapPairs& set, int source);

/// Makes every partner of the ring at `index` move by `step`, which is with the drag or against it.
bool pull_partners(const PuzzleState& state, SwapPairs& set, int index, int step) {
    for (const int partner : find_entangled_ring_indices_from_index(state, index)) {
        const int landing = partner + step;
        if (!within_cells(state, landing)) return false;
        if (!are_neighbours(decode_ring_index(state, partner).tile(),
                            decode_ring_index(state, landing).tile()))
            return false;

        const int source = step == set.offset ? partner : landing;
        if (collides(set, source)) return false;
        if (set.has_source(source)) continue;
        if (!ring_indices_swappable(state, partner, landing)) return false;
        // A nested ring needs a ring around the place where it lands.
        if (get_index_k(state, landing) > 1 && left_code(state, landing - ring_stride) == 0) return false;

        set.pairs.push_back({source, source + set.offset});
        if (color_is_entangled(left_code(state, landing)) &&
            !find_entangled_swap_pairs_transitive(state, set, source))
            return false;
    }
    return true;
}

/// Adds every pair that entanglement ties to a pair of the set. A failure leaves some of them added.
bool find_entangled_swap_pairs_transitive(const PuzzleState& state, SwapPairs& set, int source) {
    return pull_partners(state, set, source, set.offset) &&
           pull_partners(state, set, source + set.offset, -set.offset);
}

/// Adds a pair with all that is tied to it, or else nothing.
bool try_add_pair(const PuzzleState& state, SwapPairs& set, int source) {
    const std::size_t size_before = set.size();
    set.pairs.push_back({source, source + set.offset});
    if (find_entangled_swap_pairs_transitive(state, set, source) && !collides(set, source)) return true;
    set.pairs.resize(size_before);
    return false;
}

/// A nested ring whose partners cannot follow stays behind, but does not hold back the rings inside it.
void add_nested_pairs(const PuzzleState& state, SwapPairs& set, int outer_source) {
    for (int source = outer_source + ring_stride; get_index_k(state, source) > 1; source += ring_stride) {
        if (!ring_indices_swappable(state, source, source + set.offset)) return;
        if (!set.has_source(source)) try_add_pair(state, set, source);
    }
}

Ring turned_over(Ring ring, bool between_rows) {
    if (between_rows) std::swap(ring[Top], ring[Bottom]);
    else std::swap(ring[Left], ring[Right]);
    return ring;
}

void do_swap(PuzzleState& state, int index1, int index2) {
    const bool between_rows = decode_ring_index(state, index1).row != decode_ring_index(state, index2).row;
    const Ring leaving = ring_at(state, index1);
    set_ring_at(state, index1, turned_over(ring_at(state, index2), between_rows));
    set_ring_at(state, index2, turned_over(leaving, between_rows));
}

bool move_has_matches(PuzzleState& state, Tile from, Tile to) {
    return !detect_move_matches(state, tiles_swappable(state, from.row, from.col, to.row, to.col)).empty();
}

}  // namespace

bool SwapPairs::has_source(int index) const {
    return std::any_of(begin(), end(), [&](const SwapPair& pair) { return pair.source == index; });
}

std::optional<SwapPairs> tiles_swappable(const PuzzleState& state, int row1, int col1, int row2, int col2) {
    return find_swap_pairs(state, get_ring_index(state, row1, col1, 1), get_ring_index(state, row2, col2, 1));
}

std::optional<SwapPairs> tiles_swappable(const PuzzleState& state, const Move& move) {
    return tiles_swappable(state, move.row1, move.col1, move.row2, move.col2);
}

std::optional<SwapPairs> find_swap_pairs(const PuzzleState& state, int index1, int index2) {
    SwapPairs set;
    if (!find_swap_pairs(state, index1, index2, set)) return std::nullopt;
    return set;
}

bool find_swap_pairs(const PuzzleState& state, int index1, int index2, SwapPairs& set) {
    set.offset = index2 - index1;
    set.pairs.clear();
    if (!ring_indices_swappable(state, index1, index2) || !try_add_pair(state, set, index1)) return false;

    // A nested ring may pull in partners elsewhere, whose own nested rings then follow.
    for (std::size_t known = 0; known < set.size();) {
        known = set.size();
        for (std::size_t n = 0; n < known; ++n) add_nested_pairs(state, set, set.pairs[n].source);
    }
    return true;
}

void swap_cells(PuzzleState& state, const SwapPairs& swap_pairs) {
    for (const auto [source, target] : swap_pairs) do_swap(state, source, target);
}

void apply_swap(PuzzleState& state, const Move& move) {
    swap_cells(state, tiles_swappable(state, move).value());
}

std::vector<MatchRecord> detect_move_matches(PuzzleState& state, const std::optional<SwapPairs>& swap_pairs,
                                             bool ignore_dots) {
    if (!swap_pairs) return {};
    swap_cells(state, *swap_pairs);
    std::vector<MatchRecord> matches = detect_matches(state, ignore_dots);
    swap_cells(state, *swap_pairs);
    return matches;
}

std::vector<MatchRecord> play_move(PuzzleState& state, const Move& move) {
    const std::optional<SwapPairs> swap_pairs = tiles_swappable(state, move);
    std::vector<MatchRecord> matches = detect_move_matches(state, swap_pairs);
    if (!matches.empty()) {
        swap_cells(state, *swap_pairs);
        remove_matched_rings(state, matches);
    }
    return matches;
}

bool are_feasible_moves(const PuzzleState& state) {
    PuzzleState trial = state;
    bool feasible = false;
    for_each_tile(state, [&](Tile tile) {
        for (const Tile next : {neighbour(tile, Right), neighbour(tile, Bottom)})
            feasible = feasible || (on_board(state, next) && move_has_matches(trial, tile, next));
    });
    return feasible;
}

}  // namespace quorvel
