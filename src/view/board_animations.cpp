/*
 * Poses and animates the rings of a board view. Poses rewrite the rings' vertices from their
 * places at rest, while routines advance a progress by each frame's time and pose again. A move is
 * posed while it is dragged, turned to its end, swapped in the cells and only then resolved, since
 * its matches name places after the swap. Removal and undo are stored as the view's animation,
 * which the view steps; the other routines are returned for the caller to run.
 */
#include "view/board_animations.hpp"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>

#include "board/rings.hpp"
#include "board/undo.hpp"
#include "runtime/scene/actions.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

/// How far the rings of a match are lifted towards the viewer.
constexpr float highlight_d = 30;
// Scales the flight towards the viewer, both out on removal and back on undo.
constexpr float flight_distance = 1500;

// Progress per second.
constexpr float turn_speed = 3;
// Progress runs from 0 to 1, so at 3.5 a second a flight takes about 0.29 seconds.
constexpr float removal_speed = 3.5F;
constexpr float last_removal_speed = 3;
constexpr float growth_speed = 2;
constexpr float undo_speed = 4;

// The pause on a cleared board before the removal ends and its `ondone` runs.
constexpr double clear_wait = 0.5;
constexpr double blinks_per_second = 3;

constexpr vec3 up_axis{0, 1, 0};
constexpr vec3 down_axis{0, -1, 0};
constexpr vec3 left_axis{-1, 0, 0};
constexpr vec3 right_axis{1, 0, 0};

struct HingeLine {
    vec2 from_center;  ///< In tile radii.
    vec3 axis;
};
// Indexed by the value of `Hinge`, so the order must match that enum. Opposite sides have opposed
// axes, so that the same angle swings the tile's centre to the same side of the board with either.
constexpr std::array<HingeLine, 6> hinge_lines{{{{0, 0.5F}, left_axis},
                                                {{0, -0.5F}, right_axis},
                                                {{0.5F, 0}, down_axis},
                                                {{-0.5F, 0}, up_axis},
                                                {{0, 0}, up_axis},
                                                {{0, 0}, left_axis}}};

mat4 moved(vec3 offset) { return glm::translate(mat4(1), offset); }

/// A turn about a line that runs through the middle of the rings' thickness.
mat4 turned(vec2 through, vec3 axis, float angle) {
    const vec3 pivot(through, -tile_d / 2);
    // Read from right to left: the pivot is brought to the origin, the turn is made there, and the
    // pivot is put back.
    return glm::rotate(moved(pivot), angle, axis) * moved(-pivot);
}

// A match takes rings from the outside in: a count of 2 gives rings 1 and 2 of its tile, ring 1
// being the outermost.
std::vector<RingPlace> matched_rings(const std::vector<MatchRecord>& matches) {
    std::vector<RingPlace> rings;
    for (const MatchRecord& match : matches)
        for (int k = 1; k <= match.count; ++k) rings.push_back({match.row, match.col, k});
    return rings;
}

// Sets the front to `z` outright, starting from the bounds at rest, so that repeated lifts do not
// add up.
void lift(BoardView& view, RingPlace ring, float z) {
    RingBounds bounds = view.rest_bounds(ring);
    bounds.front = z;
    view.set_ring_verts(ring, bounds);
}

void lift(BoardView& view, const std::vector<MatchRecord>& matches, float z) {
    for (const RingPlace ring : matched_rings(matches)) lift(view, ring, z);
}

void refresh_tiles(BoardView& view, const std::vector<MatchRecord>& matches) {
    for (const MatchRecord& match : matches) view.refresh_tile_uvs_and_verts({match.row, match.col});
}

/// Poses what is left of a matched tile on its way out from where it lay before the match.
void set_growth(BoardView& view, const MatchRecord& match, float growth) {
    // The width of one ring's band.
    const float ring_r = view.layout.tile_r / static_cast<float>(view.state.depth);
    for (int k = 1; k <= view.state.depth; ++k) {
        const RingPlace ring{match.row, match.col, k};
        RingBounds bounds = view.rest_bounds(ring);
        // With a tile radius of 30, depth 3 and one ring matched, the new outer ring starts at 20
        // to 10, where it lay as the second ring, and ends at 30 to 20.
        bounds.outer -= (1 - growth) * ring_r * static_cast<float>(match.count);
        bounds.inner = std::max(0.0F, bounds.outer - ring_r);
        view.set_ring_verts(ring, bounds);
        view.set_ring_uvs(ring, growth);
    }
}

// The matches are held by value because the routine outlives the call that made it. Until the
// flight is over the rings must stay in the cells, since an empty ring is put out of sight.
Routine remove_matches(BoardView& view, std::vector<MatchRecord> matches, bool is_clear) {
    const float speed = is_clear ? last_removal_speed : removal_speed;
    for (double t = 0; t < 1; t += speed * co_await next_frame())
        lift(view, matches, highlight_d + flight_distance * ease::hyperbola(static_cast<float>(t)));

    remove_matched_rings(view.state, matches);
    // This also gives the moved rings their colours, which `set_growth` leaves alone.
    refresh_tiles(view, matches);

    if (is_clear) {
        co_await delay(clear_wait);
    } else if (view.state.depth > 1) {
        // Squaring the progress makes the growth start slowly. The loop stops short of 1, so the
        // refresh after it sets the exact place at rest.
        for (double t = 0; t < 1; t += growth_speed * co_await next_frame())
            for (const MatchRecord& match : matches) set_growth(view, match, static_cast<float>(t * t));
        refresh_tiles(view, matches);
    }
}

// Expects the cells to hold the restored position already. The whole board is refreshed from them,
// and then the returning rings fly in from the front.
Routine fly_back(BoardView& view, std::vector<MatchRecord> matches) {
    view.refresh_board();
    // The landing is shown for a frame of its own before the rings are put to rest.
    for (double t = undo_speed * co_await this_frame();; t += undo_speed * co_await next_frame()) {
        // The clamp makes the last step land on exactly 1, which the test for the end relies on.
        t = std::min(t, 1.0);
        lift(view, matches, flight_distance * ease::hyperbola(static_cast<float>(1 - t)));
        if (t == 1) break;
    }
    co_await next_frame();
    lift(view, matches, 0);
}

// Tries the removal on a copy of the state, so the board itself is untouched. An endless board
// never counts as cleared.
bool matches_clear_board(PuzzleState state, const std::vector<MatchRecord>& matches) {
    remove_matched_rings(state, matches);
    return state.mode != "inf" && is_board_clear(state);
}

void set_blink(BoardView& view, Tile tile, bool flash) {
    const RingPlace ring{tile.row, tile.col, 1};
    // Starting from the ring's own colours makes this serve for both halves of a blink, and for
    // ending it.
    view.set_ring_colors(ring);
    if (!flash) return;
    const Ring codes = outer_ring(view.state, tile);
    // The whole ring wears the colours of its left side's code, so the contrast is taken from that
    // one.
    const Color color = contrasting(view.looks.of(codes[Left]).color2);
    for (const Side side : all_sides)
        if (color_is_fixed(codes[side])) view.set_side_color2(ring, side, color);
}

}  // namespace

void set_move_ani(BoardView& view, const PendingMove& move, float amount) {
    if (!move.swap_pairs) return;
    const SwapPairs& swap_pairs = *move.swap_pairs;
    const PuzzleState& state = view.state;

    // Matches name places as they will be after the move.
    std::vector<int> matched_arrivals;
    // A matched ring in a swapped place arrives from the other tile and is lifted as part of its
    // turn below. The others stay where they are and are simply lifted.
    for (const RingPlace ring : matched_rings(move.pending_matches)) {
        const int index = get_ring_index(state, ring.row, ring.col, ring.k);
        if (swap_pairs.has_source(index) || swap_pairs.has_target(index)) matched_arrivals.push_back(index);
        else lift(view, ring, highlight_d * amount);
    }

    const vec2 way =
        view.layout.get_board_center(move.move.to()) - view.layout.get_board_center(move.move.from());
    // Lies in the board's plane, at right angles to the way. A move to the right gives (0, 1, 0),
    // which swings the left tile towards the viewer and the right one away.
    const vec3 axis = glm::normalize(vec3(-way.y, way.x, 0));
    // The half turn reverses this, so that a turning ring ends up lifted like the rest of its match.
    const mat4 sunk = moved({0, 0, -highlight_d * ease::cubic(amount)});
    for (const SwapPair& pair : swap_pairs) {
        // The pivot is halfway between the two tiles for a source in the tile moved from, so one
        // half turn carries each ring into the other's place.
        const mat4 turn = turned(view.rest_bounds(decode_ring_index(state, pair.source)).center + way / 2.0F,
                                 axis, amount * pi);
        // The cells are not swapped yet, so `from` finds the ring to pose, while `to` is the place
        // that a match would name.
        const auto pose = [&](int from, int to) {
            const bool matches = std::count(matched_arrivals.begin(), matched_arrivals.end(), to) > 0;
            view.transform_ring(decode_ring_index(state, from), matches ? turn * sunk : turn);
        };
        pose(pair.source, pair.target);
        pose(pair.target, pair.source);
    }
}

Routine turn_tiles(BoardView& view, PendingMove move, float from, float to) {
    double dt = co_await this_frame();
    for (float amount = from; amount != to; dt = co_await next_frame()) {
        const float step = turn_speed * static_cast<float>(dt);
        // Steps towards `to` from either side without passing it. With a step of 0.3 towards 1,
        // 0.4 becomes 0.7, and 0.9 becomes exactly 1, which ends the loop.
        amount = std::clamp(to, amount - step, amount + step);
        set_move_ani(view, move, amount);
    }
}

void swap_tiles(BoardView& view, const std::optional<SwapPairs>& swap_pairs) {
    if (!swap_pairs) return;
    // The cells must change first, since the refresh reads them.
    swap_cells(view.state, *swap_pairs);
    for (const SwapPair& pair : *swap_pairs)
        for (const int index : {pair.source, pair.target})
            view.refresh_tile_uvs_and_verts(decode_ring_index(view.state, index).tile());
}

// Restores the places of the tile's rings only, not their colours or patterns.
void reset_tile(BoardView& view, Tile tile) {
    for (int k = 1; k <= view.state.depth; ++k) lift(view, {tile.row, tile.col, k}, 0);
}

bool resolve_matches(BoardView& view, std::vector<MatchRecord> matches, std::function<void()> ondone) {
    // Asked while the matched rings are still in the cells, so the caller has the answer before
    // the flight begins. Without matches the answer is false, but the animation and `ondone` still
    // run.
    const bool is_clear = !matches.empty() && matches_clear_board(view.state, matches);
    lift(view, matches, highlight_d);
    view.animation = BoardAnimation{remove_matches(view, std::move(matches), is_clear), std::move(ondone)};
    return is_clear;
}

void undo(BoardView& view) {
    // The cells are restored here at once; only the picture lags behind.
    if (!view.state.undo_stack.empty())
        view.animation = BoardAnimation{fly_back(view, undo_move(view.state))};
}

void undo_all(BoardView& view) {
    // The view's state is a reference, so this overwrites the caller's puzzle.
    view.state = start_position(view.state);
    view.refresh_board();
}

Routine highlight_fixed(BoardView& view, Move move, std::function<bool()> dragging) {
    const std::array<Tile, 2> tiles{move.from(), move.to()};
    // Each blink is lit for its first half: at 0.1 seconds the phase is 0.3 and lit, at 0.2 it is
    // 0.6 and plain.
    for (double clock = 0; dragging(); clock += co_await next_frame())
        for (const Tile tile : tiles) set_blink(view, tile, glm::fract(blinks_per_second * clock) < 0.5);
    // Dragging may end in mid-flash, so the plain colours are put back.
    for (const Tile tile : tiles) set_blink(view, tile, false);
}

void apply_rot_edge(BoardView& view, Tile tile, Hinge hinge, float angle, vec3 offset) {
    const HingeLine& line = hinge_lines[static_cast<std::size_t>(hinge)];
    const vec2 through = view.layout.get_board_center(tile) + line.from_center * view.layout.tile_r;
    // The offset is applied after the turn, so it runs along the board's axes and not the turned
    // tile's.
    const mat4 pose = moved(offset) * turned(through, line.axis, angle);
    for (int k = 1; k <= view.state.depth; ++k) view.transform_ring({tile.row, tile.col, k}, pose);
}

}  // namespace quorvel
