/*
 * Makes the puzzles of a day from nothing but the day's seed and the puzzle's number, and finds
 * the saved record that belongs to such a puzzle. The number picks a row of parameters, which
 * become generator settings, and seed and number together start the random sequence. The seed is
 * also stored in the puzzle's extra fields, and that is what the later lookup compares.
 */
#include "dormant/puzzles/daily.hpp"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "shell/global_state.hpp"

namespace quorvel {
namespace {

struct DailyParams {
    double target_fill_ratio;
    int max_colors;
    double fixed_chance;
    double dot_chance;
    int max_fixed;
    int max_density;
    int depth;
    int num_cols;
    int num_rows;
    double non_obvious_swap_chance;
};

// Row 0 belongs to puzzle 1. The values stand in the order of the fields above, so a field moved
// there has to move in every row.
constexpr std::array<DailyParams, num_daily_puzzles> daily_params{{
    {0.5, 4, 0, 0, 0, 7, 1, 5, 5, 0},
    {0.5, 4, 0, 0, 0, 8, 1, 6, 6, 0},
    {0.5, 3, 0, 0.3, 0, no_density_limit, 1, 6, 6, 0},
    {0.8, 6, 0, 0, 0, no_density_limit, 1, 6, 7, 0},
    {0.5, 6, 0, 0, 0, 8, 2, 5, 5, 0},
    {0.55, 6, 0, 0, 0, 7, 2, 6, 6, 0},
    {0.55, 5, 0, 0.1, 0, 7, 2, 6, 6, 0},
    {0.6, 5, 0, 0, 0, 8, 2, 5, 6, 0.05},
    {0.7, 4, 0.1, 0, 3, 8, 2, 5, 5, 0.1},
    {0.6, 10, 0.1, 0.2, 4, 8, 2, 6, 6, 0},
    {0.7, 4, 0.1, 0, 4, 8, 2, 5, 5, 0.1},
    {0.65, 5, 0, 0, 0, 8, 3, 5, 5, 0.05},
}};

GeneratorSettings settings_of(const DailyParams& params) {
    return {.target_fill_ratio = params.target_fill_ratio,
            .max_colors = params.max_colors,
            .fixed_chance = params.fixed_chance,
            .dot_chance = params.dot_chance,
            .max_fixed = params.max_fixed,
            .max_density = params.max_density,
            .non_obvious_swap_chance = params.non_obvious_swap_chance,
            .min_moves = 2,
            .shape_distribution = {6, 4, 0}};
}

}  // namespace

Date today(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900, and months and weekdays from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday + 1};
}

DailyPuzzle gen_daily_puzzle_from_seed(std::int64_t day_seed, int puzzle_num) {
    // Puzzle 15 takes row 11, the last one. A number below 1 makes `at` throw std::out_of_range.
    const DailyParams& params = daily_params.at(std::min(puzzle_num, num_daily_puzzles) - 1);
    const PuzzleState blank{.name = fmt::format("DAILY-{}-{}", day_seed, puzzle_num),
                            .version = 1,
                            .depth = params.depth,
                            .num_rows = params.num_rows,
                            .num_cols = params.num_cols,
                            .extra = ExtraFields({{"daily_num", puzzle_num}, {"seed", day_seed}})};
    DailyPuzzle daily{.settings = settings_of(params)};
    // Seed 500 and puzzle 3 start from 503, so the puzzles of one day differ in their sequence.
    Random rand(day_seed + puzzle_num);
    // The generator of random numbers lives outside the loop: a retry goes on with further
    // numbers, where a new start from the same seed would repeat the same empty board.
    do {
        daily.state = blank;
        new_board(daily.state, puzzle_generator(daily.settings, rand));
    } while (is_board_clear(daily.state));
    return daily;
}

const Json* get_daily_set(const GlobalState& global_state, const PuzzleState& state) {
    const Json& record = global_state.extra.json();
    const Json& puzzle = state.extra.json();
    // Looking up a missing key in a constant Json is undefined, so both keys are checked first.
    if (!record.contains("saved_dailies") || !puzzle.contains("seed")) return nullptr;
    for (const Json& set : record["saved_dailies"])
        if (set.contains("seed") && set["seed"] == puzzle["seed"]) return &set;
    // The pointers returned above lead into the record itself and hold only until its list of sets
    // changes.
    return nullptr;
}

}  // namespace quorvel
