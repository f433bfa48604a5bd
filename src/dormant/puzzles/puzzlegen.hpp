#pragma once

#include <iosfwd>

#include "dormant/puzzles/stack_board.hpp"
#include "runtime/data/random.hpp"

namespace quorvel::puzzlegen {

/// The first generator. It fills an empty board backwards, laying groups and exchanging two tiles in turn
/// until no more groups fit, and then replays the solution. Every stage is printed.
///
/// Throws std::logic_error if it finds no exchange, or if the solution fails.
void gen_puzzle(StackBoard& state, Random& rand, std::ostream& out);

}  // namespace quorvel::puzzlegen
