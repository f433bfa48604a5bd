#include <cstdint>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "generator/pack.hpp"
#include "generator/pack_puzzle.hpp"

namespace quorvel {
namespace {

/// The browser's build carries its data inside.
DataFiles data_files() {
#ifdef QUORVEL_EMBEDDED_DATA
    return DataFiles(QUORVEL_EMBEDDED_DATA);
#else
    return DataFiles::beside_program();
#endif
}

/// Packs 2 to 50 as a player gets them: the premade levels where the pack list names them, and in the order
/// in which they are shown.
std::uint64_t shared_packs_hash() {
    // FNV-1a, a number at a time.
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto add = [&](const std::vector<int>& numbers) {
        for (const int number : numbers) hash = (hash ^ static_cast<std::uint64_t>(number)) * 0x100000001b3;
    };
    const PackSource source(data_files(), 0);
    for (int pack_num = 2; pack_num <= last_shared_pack; ++pack_num) {
        PackRecord pack{.pack_num = pack_num};
        source.add_missing_puzzles(pack);
        for (const PuzzleState& puzzle : pack.puzzles) {
            add(std::vector<int>(puzzle.name.begin(), puzzle.name.end()));
            add({puzzle.puzzle_num.value(), puzzle.depth, puzzle.num_rows, puzzle.num_cols});
            add(puzzle.cells);
            if (puzzle.solution) {
                for (const Move& step : *puzzle.solution) add({step.row1, step.col1, step.row2, step.col2});
            }
        }
    }
    return hash;
}

}  // namespace
}  // namespace quorvel

int main() { fmt::print("{:016x} {:016x}\n", quorvel::shared_puzzles_hash(), quorvel::shared_packs_hash()); }
