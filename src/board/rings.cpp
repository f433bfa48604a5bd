/*
 * Edits the rings of a tile in place and answers questions about them. A tile's rings lie side by
 * side in `cells`, so moving them one place in or out is a copy shifted by four codes. After a
 * match, remove_matched_rings hands each tile to expand_tile, which shifts the rings outwards one
 * at a time and lets refill_innermost decide by mode what the last place holds. In mode "inf" that
 * choice also depends on the score in `extra`, which note_reward updates.
 */
#include "board/rings.hpp"

#include <algorithm>
#include <span>

#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

/// Every side of every ring of one tile, outermost first.
template <class State>
auto tile_codes(State& state, int i, int j) {
    // A view and not a copy: writes through it change the board, and it dangles once `cells` is
    // resized.
    return std::span(&state.cells[get_ring_index(state, i, j, 1) - 1], std::size_t{4} * state.depth);
}

/// The innermost place keeps its codes.
void move_rings_outwards(std::span<Code> codes) { std::copy(codes.begin() + 4, codes.end(), codes.begin()); }

// Mode "inf" keeps its score among the record's other fields, and now and then rewards it with a tile of one
// colour. Any other refill of that mode, and of mode "adventure", repeats the ring that was innermost.

constexpr double first_reward_score = 200;
constexpr double score_between_rewards = 40;
constexpr const char* last_reward_field = "last_full_color_tile_score";

double extra_number(const PuzzleState& state, const char* name) {
    const auto found = state.extra.json().find(name);
    return found != state.extra.json().end() && found->is_number() ? found->get<double>() : 0;
}

// Both limits are exclusive. With a last reward at 250, a score of 290 is not enough and 291 is. A
// missing `relaxed_mode` counts as false, and a value other than false blocks the reward.
bool reward_is_due(const PuzzleState& state) {
    const double score = extra_number(state, "score");
    return state.extra.json().value("relaxed_mode", Json(false)) == false && score > first_reward_score &&
           score - extra_number(state, last_reward_field) > score_between_rewards;
}

void note_reward(PuzzleState& state) {
    Json fields = state.extra.json();
    fields[last_reward_field] = extra_number(state, "score");
    state.extra = ExtraFields(std::move(fields));
}

void refill_innermost(PuzzleState& state, int i, int j) {
    // The shift has left the old codes here, so doing nothing is what repeats the ring, and an
    // empty place stays empty.
    const Ring innermost = get_ring(state, i, j, state.depth);
    if (innermost[Left] == 0) return;

    if (state.mode == "puzzle") {
        set_ring(state, i, j, state.depth, plain_colors(innermost));
    } else if (state.mode == "inf" && reward_is_due(state)) {
        const auto codes = tile_codes(state, i, j);
        const int color = display_color1(codes[Left]);
        // Asks for one first colour on every side of every ring, judged after the shift.
        if (std::all_of(codes.begin(), codes.end(),
                        [&](Code code) { return display_color1(code) == color; })) {
            set_ring(state, i, j, state.depth, solid_ring(color));
        }
    }
}

}  // namespace

bool ring_is_fixed(const Ring& ring) { return std::any_of(ring.begin(), ring.end(), color_is_fixed); }

bool ring_is_fixed(const PuzzleState& state, int i, int j, int k) {
    return ring_is_fixed(get_ring(state, i, j, k));
}

bool tile_has_fixed(const PuzzleState& state, int i, int j) {
    const auto codes = tile_codes(state, i, j);
    return std::any_of(codes.begin(), codes.end(), color_is_fixed);
}

bool tiles_are_same(const PuzzleState& state, int row1, int col1, int row2, int col2) {
    const auto codes = tile_codes(state, row1, col1);
    return std::equal(codes.begin(), codes.end(), tile_codes(state, row2, col2).begin());
}

Ring plain_colors(const Ring& ring) {
    Ring plain;
    std::transform(ring.begin(), ring.end(), plain.begin(), display_color1);
    return plain;
}

void insert_ring(PuzzleState& state, int i, int j, const Ring& colors) {
    const auto codes = tile_codes(state, i, j);
    // Copies from the end, because the ranges overlap and a forward copy would overwrite rings
    // before they were read.
    std::copy_backward(codes.begin(), codes.end() - 4, codes.end());
    set_ring(state, i, j, 1, colors);
}

void remove_ring(PuzzleState& state, int i, int j) {
    move_rings_outwards(tile_codes(state, i, j));
    // The shift leaves the innermost ring in two places, so the inner one is cleared.
    set_ring(state, i, j, state.depth, Ring{});
}

void expand_tile(PuzzleState& state, int i, int j, int count) {
    const auto codes = tile_codes(state, i, j);
    // The loop below could not do this, as it refills a full tile after each ring.
    if (count == state.depth) {
        std::fill(codes.begin(), codes.end(), 0);
        return;
    }
    // At depth 3 in mode "puzzle", losing two of the rings A, B, C gives B, C, c and then C, c, c,
    // where c is C in plain colours.
    for (int lost = 0; lost < count; ++lost) {
        move_rings_outwards(codes);
        refill_innermost(state, i, j);
    }
    // Compares each code with the one before it, so it holds when all are equal. Noting this only
    // after the loop keeps a due reward due for every ring the tile loses.
    if (state.mode == "inf" && std::equal(codes.begin() + 1, codes.end(), codes.begin())) note_reward(state);
}

// The order can matter in mode "inf": once one tile has noted a reward, none is due for the tiles
// after it.
void remove_matched_rings(PuzzleState& state, const std::vector<MatchRecord>& matches) {
    for (const MatchRecord& match : matches) expand_tile(state, match.row, match.col, match.count);
}

}  // namespace quorvel
