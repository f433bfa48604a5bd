// The record is written after every move, so encoding it must stay under 2 ms.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "shell/record_text.hpp"

namespace quorvel {
namespace {

/// Larger than any that play produces: the biggest board, and forty moves of six tiles each.
PuzzleState long_game() {
    PuzzleState puzzle{.depth = 3, .num_rows = 7, .num_cols = 6};
    new_board(puzzle);
    std::fill(puzzle.cells.begin(), puzzle.cells.end(), make_color(7, 3, CodeKind::Fixed));
    const MatchRecord match{
        .row = 1, .col = 1, .count = 3, .l = 1867, .t = 1867, .r = 1867, .b = 1867, .index = 1};
    puzzle.undo_stack.assign(40, {std::vector<MatchRecord>(6, match), puzzle.cells});
    return puzzle;
}

void encode_full_record(benchmark::State& timing) {
    GlobalState record{.current_pack = {.pack_num = 60}, .latest_pack = 60};
    PackSource(DataFiles::beside_program(), 0).add_missing_puzzles(record.current_pack);
    // A real atlas takes some 240,000 characters, and the grainy one of the image benchmark 382,000.
    record.current_pack.atlas = {std::string(400'000, 'Q'), std::vector<AtlasSprite>(puzzles_per_pack)};
    record.in_progress_game = std::make_shared<PuzzleState>(long_game());
    for ([[maybe_unused]] const auto round : timing) benchmark::DoNotOptimize(encode_record(record));
}

BENCHMARK(encode_full_record)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
