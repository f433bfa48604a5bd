/*
 * Serves the puzzle for a pack and puzzle number, loading the level that the pack list names for
 * that slot and generating it from a seed otherwise. The list is read once, at construction. A
 * pack grows one puzzle at a time, its current count giving the next number, and is sorted and
 * renumbered once full.
 */
#include "generator/pack.hpp"

#include <algorithm>

#include "board/level_file.hpp"
#include "generator/pack_puzzle.hpp"
#include "runtime/data/fields.hpp"

namespace quorvel {
namespace {

constexpr const char* pack_list_file = "assets/premade_packs.json";

PremadePacks read_pack_list(const DataFiles& files) {
    const Json list = files.read_json(pack_list_file);
    return blaming(files.path(pack_list_file).string(),
                   [&] { return numbered(numbered(read_level_name))(list); });
}

// A puzzle without a solution counts as 0 and so sorts first.
std::size_t solution_length(const PuzzleState& puzzle) {
    return puzzle.solution ? puzzle.solution->size() : 0;
}

}  // namespace

// The list is read through files_, as the parameter has been moved from by then. This needs files_
// declared before premade_packs_.
PackSource::PackSource(DataFiles files, std::int64_t unique_seed)
    : files_(std::move(files)), unique_seed_(unique_seed), premade_packs_(read_pack_list(files_)) {}

Random PackSource::get_pack_rand(int pack_num, int puzzle_num) const {
    return quorvel::get_pack_rand(pack_num, puzzle_num, unique_seed_);
}

PuzzleState PackSource::gen_pack_puzzle(int pack_num, int puzzle_num, std::ostream* verify) const {
    const auto listed = premade_packs_.find(pack_num);
    if (listed == premade_packs_.end() || !listed->second.contains(puzzle_num)) {
        return gen_seeded_puzzle(pack_num, puzzle_num, unique_seed_, verify);
    }
    PuzzleState level = load_level(files_, listed->second.at(puzzle_num));
    level.pack_num = pack_num;
    level.puzzle_num = puzzle_num;
    return level;
}

void PackSource::add_next_puzzle(PackRecord& pack) const {
    if (pack.has_all_puzzles()) return;
    // With four puzzles held, this makes number 5.
    pack.puzzles.push_back(gen_pack_puzzle(pack.pack_num, static_cast<int>(pack.puzzles.size()) + 1));
    if (pack.has_all_puzzles()) sort_puzzles_by_difficulty(pack);
}

void PackSource::add_missing_puzzles(PackRecord& pack) const {
    while (!pack.has_all_puzzles()) add_next_puzzle(pack);
}

void sort_puzzles_by_difficulty(PackRecord& pack) {
    if (pack.pack_num == 1) return;
    // Equal lengths keep the order they were made in. After the renumbering, puzzle_num no longer
    // tells which number a puzzle was generated from.
    std::stable_sort(
        pack.puzzles.begin(), pack.puzzles.end(),
        [](const PuzzleState& a, const PuzzleState& b) { return solution_length(a) < solution_length(b); });
    int puzzle_num = 0;
    for (PuzzleState& puzzle : pack.puzzles) puzzle.puzzle_num = ++puzzle_num;
}

}  // namespace quorvel
