#include <fmt/core.h>

#include "generator/pack_puzzle.hpp"

int main() { fmt::print("{:016x}\n", quorvel::shared_puzzles_hash()); }
