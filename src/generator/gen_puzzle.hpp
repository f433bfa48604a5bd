#pragma once

#include <array>
#include <functional>
#include <iosfwd>
#include <string>

#include "board/puzzle.hpp"
#include "runtime/data/random.hpp"

namespace quorvel {

inline constexpr int no_density_limit = 9;

struct GeneratorSettings {
    double target_fill_ratio = 0.5;  ///< The share of the board at which building stops.
    int max_colors = 4;
    double fixed_chance = 0;  ///< Per tile.
    double dot_chance = 0;    ///< Of one pair of dots, per shape.
    int max_fixed = 0;
    int max_density = no_density_limit;  ///< The most tiles in any 3 x 3 window.
    double non_obvious_swap_chance = 0;  ///< That a swap need not break the match it follows.
    int min_moves = 1;

    /// How many templates of three, of four and of more tiles an attempt may use.
    std::array<int, 3> shape_distribution{6, 0, 0};

    // Each of these is done when it has somewhere to print.
    std::ostream* print_puzzlegen_stats = nullptr;
    std::ostream* verify_puzzlegen_solution = nullptr;  ///< Throws std::logic_error if the solution fails.
    std::ostream* debug = nullptr;                      ///< Records the construction and replays it.

    /// With `debug`: is handed the board after each shape, and the name of the picture to make of it.
    std::function<void(const PuzzleState&, const std::string& filename)> debug_thumbs;
};

/// Fills an empty board, gives it a solution and trims it. The puzzle is built backwards: shapes are laid
/// that form exactly one move's matches, a swap breaks them up, and so on until the board is full enough.
///
/// If no attempt is good enough the last one stands, and that may be an empty board. Settings with which a
/// draw could never end are a std::invalid_argument.
void gen_puzzle(PuzzleState& state, const GeneratorSettings& settings, Random& rand);

/// The generator in the form that new_board takes. It refers to both arguments.
inline auto puzzle_generator(const GeneratorSettings& settings, Random& rand) {
    return [&settings, &rand](PuzzleState& state) { gen_puzzle(state, settings, rand); };
}

}  // namespace quorvel
