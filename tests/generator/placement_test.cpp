#include "generator/placement.hpp"

#include <set>
#include <tuple>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using Candidate = std::tuple<const ShapeTemplate*, int, int>;

struct ByRule {
    std::vector<Candidate> candidates;
    int reachable = 0;  ///< The most places that can be covered from here.
};

/// The candidates as the rule states them, place by place: a placement fits where no place is full or
/// excluded, and is a candidate when nothing is covered yet or when it lies on or beside a covered place.
ByRule candidates_by_rule(const GenerationState& gen, const std::vector<ShapePlacement>& exclude) {
    const PuzzleState& state = gen.state;
    const auto excluded = [&](Tile tile) {
        return std::any_of(exclude.begin(), exclude.end(),
                           [&](const ShapePlacement& p) { return p.covers(tile); });
    };
    const auto covered = [&](Tile tile) { return on_board(state, tile) && gen.coverage(tile) > 0; };

    ByRule by_rule;
    std::set<std::pair<int, int>> coverable;
    int largest_size = 0;
    for (const ShapeTemplate* shape : gen.shape_templates) {
        for (int row_os = 0; row_os <= state.num_rows - shape->height; ++row_os) {
            for (int col_os = 0; col_os <= state.num_cols - shape->width; ++col_os) {
                const ShapePlacement placement{shape, row_os, col_os};
                bool fits = true;
                bool touches = false;
                for (const Tile tile : shape->tiles) {
                    const Tile place = placement.board_tile(tile);
                    fits = fits && gen.coverage(place) < state.depth && !excluded(place);
                    touches = touches || covered(place);
                }
                for (const Tile edge : shape->edges) touches = touches || covered(placement.board_tile(edge));
                if (!fits) continue;
                for (const Tile tile : shape->tiles) {
                    const Tile place = placement.board_tile(tile);
                    coverable.emplace(place.row, place.col);
                }
                largest_size = std::max(largest_size, shape->size());
                if (gen.num_covered == 0 || touches) by_rule.candidates.emplace_back(shape, row_os, col_os);
            }
        }
    }

    // Less the places that the one shape that still fits cannot reach.
    for_each_tile(state, [&](Tile tile) {
        by_rule.reachable += covered(tile) || coverable.contains({tile.row, tile.col});
    });
    const int num_coverable = static_cast<int>(coverable.size());
    if (num_coverable == 4 || num_coverable == 5) by_rule.reachable -= num_coverable - largest_size;
    return by_rule;
}

std::vector<Candidate> candidates_made(const GenerationState& gen,
                                       const std::vector<ShapePlacement>& exclude) {
    std::vector<Candidate> made;
    for (const CandidateShape& c : gen_candidate_shapes(gen, exclude))
        made.emplace_back(c.placement.shape, c.placement.row_os, c.placement.col_os);
    return made;
}

TEST(Placement, CandidatesFitTouchAndKeepTheirOrderOnBoardsOfAnyWidth) {
    for (const auto& [num_rows, num_cols] : {std::pair(5, 7), std::pair(4, 70), std::pair(3, 130)}) {
        SCOPED_TRACE(num_cols);
        PuzzleState state{.depth = 2, .num_rows = num_rows, .num_cols = num_cols};
        new_board(state);
        GeneratorSettings settings{.target_fill_ratio = 0};
        Random rand(1);
        GenerationState gen{state, settings, rand, {}};
        for (const ShapeTemplate& shape : common_shape_templates()) gen.shape_templates.push_back(&shape);

        EXPECT_EQ(candidates_made(gen, {}), candidates_by_rule(gen, {}).candidates);

        // Scattered shapes, some places full, and an excluded shape across the columns 62 to 65.
        for_each_tile(state, [&](Tile tile) {
            if ((tile.row * 7 + tile.col * 3) % 11 == 0) gen.coverage(tile) = 1 + tile.col % 2;
            gen.num_covered += gen.coverage(tile) > 0;
        });
        const std::vector<ShapePlacement> exclude{
            {&common_shape_templates()[6], 0, std::min(61, num_cols - 4)}};
        const ByRule by_rule = candidates_by_rule(gen, exclude);
        EXPECT_EQ(candidates_made(gen, exclude), by_rule.candidates);
        EXPECT_GT(by_rule.candidates.size(), 10U);

        // No candidates when more is asked for than can be reached.
        settings.target_fill_ratio = (by_rule.reachable + 0.5) / num_tiles(state);
        EXPECT_TRUE(candidates_made(gen, exclude).empty());
        settings.target_fill_ratio = (by_rule.reachable - 0.5) / num_tiles(state);
        EXPECT_EQ(candidates_made(gen, exclude), by_rule.candidates);
    }
}

}  // namespace
}  // namespace quorvel
