#pragma once

#include <optional>
#include <vector>

#include "board/tile_set.hpp"
#include "generator/generation_state.hpp"

namespace quorvel {

/// A template at a place on the board.
struct ShapePlacement {
    const ShapeTemplate* shape = nullptr;
    int row_os = 0;
    int col_os = 0;

    // What its colouring added, for undoing it.
    int num_fixed = 0;
    int num_dots = 0;

    Tile board_tile(Tile tile) const { return {tile.row + row_os, tile.col + col_os}; }
    bool covers(Tile tile) const { return shape->contains({tile.row - row_os, tile.col - col_os}); }

    void insert_into(TileSet& set) const {
        for (const Tile tile : shape->tiles) set.insert(board_tile(tile));
    }
};

struct CandidateShape {
    ShapePlacement placement;
    std::vector<int> colors;  ///< Still to be tried. Drawn at the first try; the last one ends the candidate.
};

/// Every placement that fits, avoids `exclude` and touches what is already there. None at all when even the
/// best of luck could no longer fill the board enough.
std::vector<CandidateShape> gen_candidate_shapes(const GenerationState& gen,
                                                 const std::vector<ShapePlacement>& exclude);

/// Lays a random candidate in a colour unlike any under or beside it. Nothing when it has no such colour.
std::optional<ShapePlacement> place_shape(GenerationState& gen, std::vector<CandidateShape>& candidates);

void undo_place(GenerationState& gen, const ShapePlacement& placement);

/// The most covered places in any 3 x 3 window that lies wholly on the board.
int compute_max_density(const GenerationState& gen);

}  // namespace quorvel
