/*
 * Keeps a table of effects, each a name with three plain functions that say what a tile turns
 * about, how far, and where it moves. make_transition looks up the name, records once what the
 * functions need to know of every tile, and returns a closure that poses them all for a given
 * progress. The functions use only that progress and the record, so no pose builds on an earlier
 * one.
 */
#include "dormant/scenes/transitions.hpp"

#include <algorithm>
#include <stdexcept>

#include "view/board_animations.hpp"

namespace quorvel {
namespace {

/// What an effect knows about one tile.
struct Piece : Tile {
    bool in_left_half;  ///< The middle of an odd number belongs to the second half.
    bool in_upper_half;
    vec2 center;
    // Read by `rise` alone, which divides by it, so make_transition must set it for that effect.
    // It stays 0 for the others.
    float delay = 0;  ///< The progress by which it has risen on edge.
};

constexpr bool even(int n) { return n % 2 == 0; }

// What a tile turns about.
Hinge in_rotation(const Piece& p) { return static_cast<Hinge>((p.row + p.col) % 4); }
Hinge crosswise(const Piece& p) { return even(p.row + p.col) ? Hinge::Vertical : Hinge::Horizontal; }
Hinge outer_side(const Piece& p) { return p.in_left_half ? Hinge::Left : Hinge::Right; }
Hinge inner_side(const Piece& p) { return p.in_upper_half ? Hinge::Bottom : Hinge::Top; }
Hinge top_side(const Piece&) { return Hinge::Top; }
Hinge right_side(const Piece&) { return Hinge::Right; }
Hinge by_column(const Piece& p) { return even(p.col) ? Hinge::Top : Hinge::Bottom; }
Hinge by_row(const Piece& p) { return even(p.row) ? Hinge::Right : Hinge::Left; }

// How far it has turned.
float swing(const Piece&, float t) { return 0.75F * pi * t; }
// The square makes a slow start: halfway through, the tile has turned 1.25 pi of its 5 pi.
float spin(const Piece&, float t) { return 5 * pi * t * t; }
// With a delay of 0.4, a tile has turned pi / 4 at 0.2 and stands on edge from 0.4 on, where the
// min holds it.
float rise(const Piece& p, float t) { return std::min(t / p.delay, 1.0F) * pi / 2; }
// With this the hinge makes no difference, and in_rotation merely fills the column of the table.
float no_turn(const Piece&, float) { return 0; }

// Where it has moved.
vec3 sink(const Piece&, float t) { return vec3(0, 0, -80) * t * t; }
vec3 plunge(const Piece&, float t) { return vec3(0, 0, -150) * t * t; }
// Neighbouring rows part in opposite directions. At 0.5 the square is 0.25: 25 to the side and 20
// down in z.
vec3 part_rows(const Piece& p, float t) { return vec3(even(p.row) ? 100 : -100, 0, -80) * t * t; }
vec3 part_columns(const Piece& p, float t) { return vec3(0, even(p.col) ? 100 : -100, -80) * t * t; }
// The sideways part grows with the square, the depth evenly: at 0.5 a tile has moved by 0.3 of its
// centre and by -40 in z.
vec3 spread(const Piece& p, float t) { return {1.2F * p.center * t * t, -80 * t}; }

struct Effect {
    std::string_view name;
    Hinge (*hinge)(const Piece&);
    float (*angle)(const Piece&, float t);
    vec3 (*offset)(const Piece&, float t);
};

constexpr std::array<Effect, 13> effects{{
    {"rot1", in_rotation, swing, sink},
    {"checkerboard", crosswise, swing, sink},
    {"fastspin", crosswise, spin, sink},
    {"horiz_zip", in_rotation, no_turn, part_rows},
    {"merge", in_rotation, no_turn, spread},
    {"vert_zip", in_rotation, no_turn, part_columns},
    {"rise1", in_rotation, rise, plunge},
    {"vert_split", outer_side, swing, sink},
    {"horiz_split", inner_side, swing, sink},
    {"horiz_blinds", top_side, swing, sink},
    {"vert_blinds", right_side, swing, sink},
    {"horiz_checkered", by_column, swing, sink},
    {"vert_checkered", by_row, swing, sink},
}};

std::vector<Piece> pieces_of(const BoardView& view) {
    const PuzzleState& state = view.state;
    std::vector<Piece> pieces;
    for_each_tile(state, [&](Tile tile) {
        // The division rounds down: of five columns, 1 and 2 count as left, and 3 to 5 do not.
        pieces.push_back({tile, tile.col <= state.num_cols / 2, tile.row <= state.num_rows / 2,
                          view.layout.get_board_center(tile)});
    });
    return pieces;
}

}  // namespace

std::vector<std::string_view> transition_names() {
    std::vector<std::string_view> names;
    names.reserve(effects.size());
    for (const Effect& effect : effects) names.push_back(effect.name);
    return names;
}

Transition make_transition(std::string_view name, const BoardView& view, Random& random) {
    for (const Effect& effect : effects) {
        if (effect.name != name) continue;
        std::vector<Piece> pieces = pieces_of(view);
        // Drawn here and not in the closure, so that a tile keeps its delay from frame to frame.
        if (effect.angle == rise)
            for (Piece& p : pieces) p.delay = static_cast<float>(0.3 + 0.2 * random.real());
        // The closure owns copies of the effect and the pieces, so it does not need `view` later.
        // The centres are those of the layout at this moment.
        return [effect, pieces = std::move(pieces)](BoardView& posed, float t) {
            for (const Piece& p : pieces)
                apply_rot_edge(posed, {p.row, p.col}, effect.hinge(p), effect.angle(p, t),
                               effect.offset(p, t));
        };
    }
    throw std::invalid_argument("there is no transition " + std::string(name));
}

Transition get_transition(const BoardView& view, Random& random) {
    return make_transition("rot1", view, random);
}

}  // namespace quorvel
