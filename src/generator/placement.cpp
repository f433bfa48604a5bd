#include "generator/placement.hpp"

#include <algorithm>
#include <bitset>

#include "board/rings.hpp"
#include "generator/diagnostics.hpp"

namespace quorvel {
namespace {

bool overlaps(const TileSet& set, const ShapePlacement& placement) {
    for (const Tile tile : placement.shape->tiles) {
        if (set.contains(placement.board_tile(tile))) return true;
    }
    return false;
}

TileSet full_places(const GenerationState& gen) {
    TileSet full(gen.state);
    for_each_tile(gen.state, [&](Tile tile) {
        if (gen.coverage(tile) == gen.state.depth) full.insert(tile);
    });
    return full;
}

TileSet places_on_or_beside_shapes(const GenerationState& gen) {
    TileSet near(gen.state);
    for_each_tile(gen.state, [&](Tile tile) {
        if (gen.coverage(tile) == 0) return;
        near.insert(tile);
        for (const Side side : all_sides) near.insert(neighbour(tile, side));
    });
    return near;
}

/// An upper bound of the places covered at the end.
int reachable_cover(const GenerationState& gen, const TileSet& coverable, int largest_size) {
    int num_coverable = 0;
    int reachable = 0;
    for_each_tile(gen.state, [&](Tile tile) {
        num_coverable += coverable.contains(tile);
        reachable += coverable.contains(tile) || gen.coverage(tile) > 0;
    });
    // So few places hold only one more shape.
    constexpr int two_smallest_shapes = 6;
    if (num_coverable < two_smallest_shapes) reachable -= num_coverable - largest_size;
    return reachable;
}

std::vector<int> draw_allowed_colors(GenerationState& gen, const ShapePlacement& placement) {
    std::bitset<color_radix> near;
    for (const std::vector<Tile>* places : {&placement.shape->tiles, &placement.shape->edges}) {
        for (const Tile place : *places) {
            const Tile tile = placement.board_tile(place);
            if (on_board(gen.state, tile)) near.set(display_color1(outer_ring(gen.state, tile)[Left]));
        }
    }
    std::vector<int> colors;
    for (int color = 1; color <= gen.settings.max_colors; ++color) {
        if (!near[color]) colors.push_back(color);
    }
    shuffle(gen.rand, colors);
    return colors;
}

int draw_other_color(GenerationState& gen, int color) {
    int other = color;
    while (other == color) other = gen.rand.integer(gen.settings.max_colors);
    return other;
}

void set_outer_side(PuzzleState& state, Tile tile, Side side, Code code) {
    Ring ring = outer_ring(state, tile);
    ring[side] = code;
    set_ring(state, tile.row, tile.col, 1, ring);
}

/// Puts a dot on both sides of one joint within the shape.
void add_dot(GenerationState& gen, const ShapePlacement& placement, int color) {
    const ShapeTemplate& shape = *placement.shape;
    Tile tile;
    Side side = Left;
    do {
        tile = placement.board_tile(shape.tiles[gen.rand.integer(shape.size()) - 1]);
        side = all_sides[gen.rand.integer(4) - 1];
    } while (!placement.covers(neighbour(tile, side)));

    const Code dot = make_color(color, draw_other_color(gen, color), CodeKind::Dot);
    set_outer_side(gen.state, tile, side, dot);
    set_outer_side(gen.state, neighbour(tile, side), opposite(side), dot);
}

void set_shape_cells(GenerationState& gen, ShapePlacement& placement, int color) {
    const GeneratorSettings& settings = gen.settings;
    Code fixed_code = 0;
    for (const Tile shape_tile : placement.shape->tiles) {
        const Tile tile = placement.board_tile(shape_tile);
        const bool fixed = gen.fixed_count < settings.max_fixed && gen.rand.real() < settings.fixed_chance;
        if (fixed) {
            if (fixed_code == 0)
                fixed_code = make_color(color, draw_other_color(gen, color), CodeKind::Fixed);
            ++placement.num_fixed;
            ++gen.fixed_count;
        }

        // The first shape on a place fills its whole depth, so that one match will empty it.
        const bool first = gen.coverage(tile)++ == 0;
        const int filling = first ? gen.state.depth - 1 : 0;
        for (int n = 0; n < filling; ++n) insert_ring(gen.state, tile.row, tile.col, solid_ring(color));
        insert_ring(gen.state, tile.row, tile.col, solid_ring(fixed ? fixed_code : color));
        if (first) ++gen.num_covered;
    }

    if (gen.rand.real() < settings.dot_chance) {
        add_dot(gen, placement, color);
        placement.num_dots = 1;
        ++gen.dot_count;
    }
    if (settings.debug) record_placement(gen, placement);
}

}  // namespace

std::vector<CandidateShape> gen_candidate_shapes(const GenerationState& gen,
                                                 const std::vector<ShapePlacement>& exclude) {
    const PuzzleState& state = gen.state;
    TileSet blocked = full_places(gen);
    for (const ShapePlacement& placement : exclude) placement.insert_into(blocked);
    const TileSet near = places_on_or_beside_shapes(gen);

    std::vector<CandidateShape> candidates;
    TileSet coverable(state);
    int largest_size = 0;
    for (const ShapeTemplate* shape : gen.shape_templates) {
        for (int row_os = 0; row_os <= state.num_rows - shape->height; ++row_os) {
            for (int col_os = 0; col_os <= state.num_cols - shape->width; ++col_os) {
                const ShapePlacement placement{shape, row_os, col_os};
                if (overlaps(blocked, placement)) continue;
                placement.insert_into(coverable);
                largest_size = std::max(largest_size, shape->size());
                if (gen.num_covered == 0 || overlaps(near, placement)) candidates.push_back({placement});
            }
        }
    }
    if (!gen.is_full_enough(reachable_cover(gen, coverable, largest_size))) return {};
    return candidates;
}

std::optional<ShapePlacement> place_shape(GenerationState& gen, std::vector<CandidateShape>& candidates) {
    const auto candidate = candidates.begin() + (gen.rand.integer(static_cast<int>(candidates.size())) - 1);
    std::vector<int>& colors = candidate->colors;
    if (colors.empty()) colors = draw_allowed_colors(gen, candidate->placement);

    std::optional<ShapePlacement> placed;
    if (!colors.empty()) {
        placed = candidate->placement;
        set_shape_cells(gen, *placed, colors.back());
        colors.pop_back();
        ++gen.total_placed_shapes;
    }
    if (colors.empty()) candidates.erase(candidate);
    return placed;
}

void undo_place(GenerationState& gen, const ShapePlacement& placement) {
    for (const Tile shape_tile : placement.shape->tiles) {
        const Tile tile = placement.board_tile(shape_tile);
        const bool last = --gen.coverage(tile) == 0;
        expand_tile(gen.state, tile.row, tile.col, last ? gen.state.depth : 1);
        if (last) --gen.num_covered;
    }
    gen.fixed_count -= placement.num_fixed;
    gen.dot_count -= placement.num_dots;
    if (gen.settings.debug) gen.debug_replay.pop_back();
}

int compute_max_density(const GenerationState& gen) {
    constexpr int window = 3;
    int highest = 0;
    for_each_tile(gen.state, [&](Tile corner) {
        if (!on_board(gen.state, {corner.row + window - 1, corner.col + window - 1})) return;
        int covered = 0;
        for (int row = corner.row; row < corner.row + window; ++row) {
            for (int col = corner.col; col < corner.col + window; ++col)
                covered += gen.coverage({row, col}) > 0;
        }
        highest = std::max(highest, covered);
    });
    return highest;
}

}  // namespace quorvel
