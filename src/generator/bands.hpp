#pragma once

#include <array>
#include <limits>

namespace quorvel {

/// A figure that is one thing for a pack's first puzzles and another for the rest.
template <class T>
struct EarlyLate {
    T early;
    T late;
    int last_early = 3;

    constexpr T of(int puzzle_num) const { return puzzle_num <= last_early ? early : late; }
};

/// How hard the puzzles of a run of packs are. A figure is drawn from its least value and its spread, or its
/// number of choices.
struct Band {
    int last_pack;
    EarlyLate<double> least_fill;
    double fill_spread;
    EarlyLate<int> least_colors;
    int color_choices;
    EarlyLate<int> max_density;
    int least_side;
    int col_choices;
    int row_choices;
    int least_size;  ///< Of rows plus columns.
    EarlyLate<int> most_size;
    std::array<int, 3> shape_distribution;
};

inline constexpr int no_limit = std::numeric_limits<int>::max();

// clang-format off
inline constexpr std::array<Band, 9> bands{{
    // packs   fill                colours    density    sides    size                     shapes
    {3,        {0.50, 0.50}, 0.20, {5, 5}, 2, {6, 6},    4, 2, 2, 0, {no_limit, no_limit}, {6, 0, 0}},
    {7,        {0.50, 0.50}, 0.30, {5, 5}, 2, {6, 7},    4, 2, 2, 0, {no_limit, no_limit}, {6, 3, 0}},
    {10,       {0.50, 0.60}, 0.10, {4, 4}, 2, {7, 7},    4, 3, 3, 8, {11, 11},             {6, 8, 0}},
    {15,       {0.45, 0.50}, 0.25, {5, 3}, 2, {7, 7},    5, 3, 3, 9, {12, 12},             {6, 12, 1}},
    {20,       {0.45, 0.50}, 0.30, {4, 4}, 3, {7, 8},    4, 4, 5, 9, {12, 13},             {6, 12, 2}},
    {30,       {0.45, 0.50}, 0.35, {4, 4}, 3, {8, 9},    4, 4, 4, 9, {13, 13},             {6, 12, 3}},
    {40,       {0.40, 0.50}, 0.40, {4, 4}, 3, {8, 9, 2}, 4, 4, 5, 9, {14, 14},             {6, 12, 4}},
    {50,       {0.45, 0.52}, 0.40, {3, 3}, 4, {8, 9},    4, 4, 5, 9, {no_limit, no_limit}, {6, 12, 5}},
    {no_limit, {0.45, 0.55}, 0.40, {3, 3}, 4, {8, 9, 2}, 4, 4, 5, 9, {no_limit, no_limit}, {6, 12, 6}},
}};
// clang-format on

}  // namespace quorvel
