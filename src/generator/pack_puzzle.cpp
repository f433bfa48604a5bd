/*
 * Turns a pack number, a puzzle number and a seed into a repeatable puzzle. One random stream
 * supplies the settings, then the board's size, then the puzzle itself, so adding, dropping or
 * reordering a draw changes what follows it. The hash at the end condenses the shared packs into
 * one number that shows such a change.
 */
#include "generator/pack_puzzle.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "generator/bands.hpp"
#include "generator/gen_puzzle.hpp"
#include "generator/pack.hpp"

namespace quorvel {
namespace {

/// Packs 2 and 3 trade seeds.
int seed_pack(int pack_num) {
    if (pack_num == 2) return 3;
    return pack_num == 3 ? 2 : pack_num;
}

// Takes the first band that reaches the pack, so bands must stand in rising order of last_pack,
// and the last must reach every pack number asked for.
const Band& band_of(int pack_num) {
    return *std::find_if(bands.begin(), bands.end(),
                         [&](const Band& band) { return pack_num <= band.last_pack; });
}

// The integer drawn starts at 1, so least 4 with 3 choices gives 4, 5 or 6.
int draw(Random& rand, int least, int choices) { return least - 1 + rand.integer(choices); }

GeneratorSettings draw_settings(const Band& band, int puzzle_num, Random& rand) {
    GeneratorSettings settings;
    settings.target_fill_ratio = band.least_fill.of(puzzle_num) + band.fill_spread * rand.real();
    settings.max_colors = draw(rand, band.least_colors.of(puzzle_num), band.color_choices);
    settings.max_density = band.max_density.of(puzzle_num);
    settings.shape_distribution = band.shape_distribution;
    settings.min_moves = 2;
    return settings;
}

// Size is rows plus columns. A pair outside the limits is drawn again, at two more numbers from
// the stream, so at least one possible pair must lie within them.
void draw_size(PuzzleState& state, const Band& band, int puzzle_num, Random& rand) {
    int size = 0;
    do {
        state.num_cols = draw(rand, band.least_side, band.col_choices);
        state.num_rows = draw(rand, band.least_side, band.row_choices);
        size = state.num_rows + state.num_cols;
    } while (size < band.least_size || size > band.most_size.of(puzzle_num));
}

}  // namespace

Random get_pack_rand(int pack_num, int puzzle_num, std::int64_t unique_seed) {
    std::uint64_t seed = std::int64_t{100} * pack_num + puzzle_num;
    if (pack_num > last_shared_pack) seed += unique_seed;
    Random rand(seed);
    // Pack 7, puzzle 3 has seed 703, and 703 % 17 is 6, so 16 numbers are dropped.
    for (std::uint64_t discarded = 0; discarded < seed % 17 + 10; ++discarded) rand.real();
    return rand;
}

PuzzleState gen_seeded_puzzle(int pack_num, int puzzle_num, std::int64_t unique_seed, std::ostream* verify) {
    Random rand = get_pack_rand(seed_pack(pack_num), puzzle_num, unique_seed);
    // The band follows the traded number too, while the name and pack_num keep the real one.
    const Band& band = band_of(seed_pack(pack_num));
    PuzzleState state{.name = fmt::format("GEN-{}-{}", pack_num, puzzle_num),
                      .version = 1,
                      .pack_num = pack_num,
                      .puzzle_num = puzzle_num};

    // An empty board could not be solved, and would lock every later pack. The settings are drawn afresh too,
    // as they may be what could not be met.
    do {
        GeneratorSettings settings = draw_settings(band, puzzle_num, rand);
        settings.print_puzzlegen_stats = settings.verify_puzzlegen_solution = verify;
        draw_size(state, band, puzzle_num, rand);
        // A retry continues the same stream, so it draws new values yet stays repeatable.
        new_board(state, puzzle_generator(settings, rand));
    } while (is_board_clear(state));
    return state;
}

std::uint64_t shared_puzzles_hash() {
    // FNV-1a, a number at a time.
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto add = [&](const std::vector<int>& numbers) {
        for (const int number : numbers) hash = (hash ^ number) * 0x100000001b3;
    };
    for (int pack_num = 2; pack_num <= last_shared_pack; ++pack_num) {
        for (int puzzle_num = 1; puzzle_num <= puzzles_per_pack; ++puzzle_num) {
            const PuzzleState puzzle = gen_seeded_puzzle(pack_num, puzzle_num, 0);
            // The dimensions go in first, so that equal cell lists on boards of different shape
            // hash differently.
            add({puzzle.num_rows, puzzle.num_cols});
            add(puzzle.cells);
            for (const Move& step : puzzle.solution.value())
                add({step.row1, step.col1, step.row2, step.col2});
        }
    }
    return hash;
}

}  // namespace quorvel
