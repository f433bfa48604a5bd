#pragma once

#include <variant>
#include <vector>

#include "generator/gen_puzzle.hpp"
#include "generator/shapes.hpp"

namespace quorvel {

/// One coloured shape, as the debug recording keeps it.
struct RecordedPlacement {
    struct PlacedRing {
        Tile tile;
        Ring colors;
        bool extra;  ///< Rings that fill the depth went in first.
    };

    std::vector<PlacedRing> place;
    int thumb_id = 0;
};

/// The working record of one attempt at a puzzle.
struct GenerationState {
    PuzzleState& state;
    const GeneratorSettings& settings;
    Random& rand;
    std::vector<const ShapeTemplate*> shape_templates;

    /// By tile slot: how many shapes are stacked there.
    std::vector<int> depths = std::vector<int>(num_tiles(state));

    // What is on the board now.
    int num_covered = 0;
    int fixed_count = 0;
    int dot_count = 0;
    std::vector<SolutionStep> solution;  ///< In the order of construction, the reverse of play.

    // The work done, undone or not.
    int total_placed_shapes = 0;
    int total_swaps = 0;

    std::vector<std::variant<RecordedPlacement, Move>> debug_replay;
    int debug_thumb_id = 0;

    int& coverage(Tile tile) { return depths[tile_slot(state, tile)]; }
    int coverage(Tile tile) const { return depths[tile_slot(state, tile)]; }

    bool is_full_enough(int tiles) const {
        return static_cast<double>(tiles) / num_tiles(state) >= settings.target_fill_ratio;
    }
};

}  // namespace quorvel
