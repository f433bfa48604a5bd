#pragma once

#include <iosfwd>
#include <vector>

#include "board/puzzle.hpp"

namespace quorvel {

struct GenerationState;
struct ShapePlacement;

/// Ring `k` of every tile: its colour in hexadecimal, starred when it is a special ring.
void print_board_layer(std::ostream& out, const PuzzleState& state, int k = 1);

void print_stats(std::ostream& out, const GenerationState& gen, int attempts);
void print_solution(std::ostream& out, const std::vector<SolutionStep>& solution);

/// Plays the solution aloud. Throws std::logic_error unless every step stands and the board ends clear.
void verify_solution(std::ostream& out, PuzzleState state, const std::vector<SolutionStep>& solution);

/// Adds the shape just laid to the debug recording, and has its picture made.
void record_placement(GenerationState& gen, const ShapePlacement& placement);

/// Builds the board again from the debug recording, and prints every stage.
void do_replay(std::ostream& out, const GenerationState& gen);

}  // namespace quorvel
