#pragma once

#include <cstdint>
#include <iosfwd>

#include "board/puzzle.hpp"
#include "runtime/data/random.hpp"

namespace quorvel {

/// Up to here every player has the same packs. Beyond, an installation's `unique_seed` makes them its own.
inline constexpr int last_shared_pack = 50;

Random get_pack_rand(int pack_num, int puzzle_num, std::int64_t unique_seed);

/// The puzzle that a slot's seed and band give, whatever the pack list says. It is never an empty board.
PuzzleState gen_seeded_puzzle(int pack_num, int puzzle_num, std::int64_t unique_seed,
                              std::ostream* verify = nullptr);

/// A hash of the boards and solutions that the seeds of packs 2 to 50 give in this build.
std::uint64_t shared_puzzles_hash();

/// What it must be in every build: progress is stored by puzzle number, and players compare their puzzles.
inline constexpr std::uint64_t pinned_puzzles_hash = 0xec741503ce761042;

}  // namespace quorvel
