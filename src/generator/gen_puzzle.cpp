#include "generator/gen_puzzle.hpp"

#include <algorithm>
#include <stdexcept>

#include "board/matches.hpp"
#include "board/moves.hpp"
#include "board/rings.hpp"
#include "generator/diagnostics.hpp"
#include "generator/placement.hpp"
#include "generator/trim.hpp"

namespace quorvel {
namespace {

// The limits that keep a puzzle's making within one frame.
constexpr int max_attempts = 21;
constexpr int max_placed_shapes = 800;
constexpr int max_swaps = 4000;
constexpr int max_candidate_shapes = 10;

/// The last move of a puzzle clears two shapes, since a swap needs two unlike tiles.
constexpr int shapes_in_first_step = 2;

/// The shapes that one move will match.
using Step = std::vector<ShapePlacement>;

/// The matched tiles, if they are exactly those of the step's shapes.
std::optional<TileSet> matches_same_as_shapes(const PuzzleState& state, const Step& step) {
    TileSet covered(state);
    int num_covered = 0;
    for (const ShapePlacement& placement : step) {
        placement.insert_into(covered);
        num_covered += placement.shape->size();
    }
    const std::vector<MatchRecord> matches = detect_matches(state);
    const auto is_covered = [&](const MatchRecord& match) {
        return covered.contains({match.row, match.col});
    };
    if (std::ssize(matches) != num_covered || !std::all_of(matches.begin(), matches.end(), is_covered))
        return std::nullopt;
    return covered;
}

/// Whether a match stands after the swap, given `matched`, every tile that matches before it.
///
/// Only a group that holds a moved tile or a matched one can match after it. Any other group keeps its
/// tiles and their sides, so it was part of a group that did not match. Nor can an unpaired dot far away
/// become paired: a tile is freed only by a chain of paired dots, all of them joined, from a moved tile.
bool swap_leaves_match(PuzzleState& state, const TileSet& matched, const SwapPairs& swap_pairs) {
    TileSet starts = matched;
    for (const auto [source, target] : swap_pairs) {
        starts.insert(decode_ring_index(state, source).tile());
        starts.insert(decode_ring_index(state, target).tile());
    }
    swap_cells(state, swap_pairs);
    const bool leaves_match = has_match_through(state, starts);
    swap_cells(state, swap_pairs);
    return leaves_match;
}

/// As a rule a swap must move a matched tile and leave no match standing. `swap_pairs` is room to work in.
bool filter_swap(GenerationState& gen, const TileSet& matched, const Move& swap, SwapPairs& swap_pairs) {
    const PuzzleState& state = gen.state;
    if (tiles_are_same(state, swap.row1, swap.col1, swap.row2, swap.col2)) return false;
    if (!find_swap_pairs(state, get_ring_index(state, swap.row1, swap.col1, 1),
                         get_ring_index(state, swap.row2, swap.col2, 1), swap_pairs))
        return false;
    if (gen.rand.real() <= gen.settings.non_obvious_swap_chance) return true;
    return (matched.contains(swap.from()) || matched.contains(swap.to())) &&
           !swap_leaves_match(gen.state, matched, swap_pairs);
}

std::vector<Move> gen_candidate_swaps(GenerationState& gen, const TileSet& matched) {
    std::vector<Move> swaps;
    SwapPairs swap_pairs;
    for (const Side side : {Bottom, Right}) {
        for_each_tile(gen.state, [&](Tile tile) {
            const Tile next = neighbour(tile, side);
            const Move swap{tile.row, tile.col, next.row, next.col};
            if (on_board(gen.state, next) && filter_swap(gen, matched, swap, swap_pairs))
                swaps.push_back(swap);
        });
    }
    shuffle(gen.rand, swaps);
    return swaps;
}

void do_swap(GenerationState& gen, const Move& swap) {
    int& d1 = gen.coverage(swap.from());
    int& d2 = gen.coverage(swap.to());
    apply_swap(gen.state, swap);
    gen.solution.push_back({swap, d1, d2});
    ++gen.total_swaps;
    if (gen.settings.debug) gen.debug_replay.emplace_back(swap);

    // A fixed inner ring stays where it is, and so does the stack that it belongs to.
    const bool first_fixed = tile_has_fixed(gen.state, swap.row1, swap.col1);
    const bool second_fixed = tile_has_fixed(gen.state, swap.row2, swap.col2);
    if (!first_fixed && !second_fixed) std::swap(d1, d2);
    else if (!second_fixed) d2 = std::max(d1, d2);
    else if (!first_fixed) d1 = std::max(d1, d2);
}

void undo_swap(GenerationState& gen) {
    const SolutionStep& swap = gen.solution.back();
    apply_swap(gen.state, swap);
    gen.coverage(swap.from()) = swap.d1.value();
    gen.coverage(swap.to()) = swap.d2.value();
    gen.solution.pop_back();
    if (gen.settings.debug) gen.debug_replay.pop_back();
}

bool is_too_dense(const GenerationState& gen) {
    return gen.settings.max_density < no_density_limit && compute_max_density(gen) > gen.settings.max_density;
}

// The search: each of these three either finishes the construction or leaves the board as it found it.

bool place_step(GenerationState& gen, int shapes_needed, Step& step, std::vector<CandidateShape> candidates);

bool swap_step(GenerationState& gen, const TileSet& matched) {
    const std::vector<Move> swaps = gen_candidate_swaps(gen, matched);
    const bool done = gen.is_full_enough(gen.num_covered) || gen.total_placed_shapes >= max_placed_shapes ||
                      gen.total_swaps >= max_swaps;

    // The candidate shapes follow from the stacks alone, not from the colours, and most swaps leave the
    // stacks as they are.
    const std::vector<int> depths = gen.depths;
    std::optional<std::vector<CandidateShape>> unmoved_candidates;
    const auto candidates = [&] {
        if (gen.depths != depths) return gen_candidate_shapes(gen, {});
        if (!unmoved_candidates) unmoved_candidates = gen_candidate_shapes(gen, {});
        return *unmoved_candidates;
    };

    for (auto swap = swaps.rbegin(); swap != swaps.rend(); ++swap) {
        do_swap(gen, *swap);
        if (Step next; done || place_step(gen, 1, next, candidates())) return true;
        undo_swap(gen);
    }
    return false;
}

bool continue_step(GenerationState& gen, int shapes_needed, Step& step) {
    if (std::ssize(step) < shapes_needed)
        return place_step(gen, shapes_needed, step, gen_candidate_shapes(gen, step));
    const std::optional<TileSet> matched = matches_same_as_shapes(gen.state, step);
    return matched && swap_step(gen, *matched);
}

bool place_step(GenerationState& gen, int shapes_needed, Step& step, std::vector<CandidateShape> candidates) {
    for (int tries = 0; tries < max_candidate_shapes && !candidates.empty(); ++tries) {
        const std::optional<ShapePlacement> placement = place_shape(gen, candidates);
        if (!placement) continue;
        step.push_back(*placement);
        if (!is_too_dense(gen) && continue_step(gen, shapes_needed, step)) return true;
        step.pop_back();
        undo_place(gen, *placement);
    }
    return false;
}

std::vector<const ShapeTemplate*> draw_templates(std::array<int, 3> wanted, Random& rand) {
    std::vector<const ShapeTemplate*> all;
    for (const ShapeTemplate& shape : common_shape_templates()) all.push_back(&shape);
    shuffle(rand, all);

    std::vector<const ShapeTemplate*> drawn;
    for (const ShapeTemplate* shape : all) {
        if (wanted[std::clamp(shape->size(), 3, 5) - 3]-- > 0) drawn.push_back(shape);
    }
    return drawn;
}

int compute_max_depth(const GenerationState& gen) {
    return *std::max_element(gen.depths.begin(), gen.depths.end());
}

/// A puzzle must show everything that its settings ask for.
bool is_acceptable(const GenerationState& gen) {
    const GeneratorSettings& settings = gen.settings;
    return compute_max_depth(gen) == gen.state.depth && (settings.fixed_chance == 0 || gen.fixed_count > 0) &&
           (settings.dot_chance == 0 || gen.dot_count > 0) && std::ssize(gen.solution) >= settings.min_moves;
}

void check_settings(const GeneratorSettings& settings) {
    if (settings.max_colors >= color_radix) throw std::invalid_argument("max_colors is above 19");
    if (settings.max_colors < 2 && (settings.fixed_chance > 0 || settings.dot_chance > 0)) {
        throw std::invalid_argument("fixed rings and dots need max_colors of at least 2");
    }
}

void finish(GenerationState& gen, int attempts) {
    const GeneratorSettings& settings = gen.settings;
    const std::vector<SolutionStep> solution(gen.solution.rbegin(), gen.solution.rend());
    if (settings.print_puzzlegen_stats) print_stats(*settings.print_puzzlegen_stats, gen, attempts);
    if (settings.debug) do_replay(*settings.debug, gen);
    if (settings.verify_puzzlegen_solution) {
        print_solution(*settings.verify_puzzlegen_solution, solution);
        verify_solution(*settings.verify_puzzlegen_solution, gen.state, solution);
    }
    gen.state.solution = solution;
    trim_level(gen.state);
}

}  // namespace

void gen_puzzle(PuzzleState& state, const GeneratorSettings& settings, Random& rand) {
    check_settings(settings);
    for (int attempt = 1;; ++attempt) {
        clear_board(state);
        GenerationState gen{state, settings, rand, draw_templates(settings.shape_distribution, rand)};
        Step first;
        const bool accepted =
            place_step(gen, shapes_in_first_step, first, gen_candidate_shapes(gen, first)) &&
            is_acceptable(gen);
        if (accepted || attempt == max_attempts) return finish(gen, attempt);
    }
}

}  // namespace quorvel
