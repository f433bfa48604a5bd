#pragma once

#include <cstdint>
#include <ctime>

#include "generator/gen_puzzle.hpp"

// The daily mode: the same twelve puzzles for everyone on the same date.

namespace quorvel {

struct GlobalState;

inline constexpr int num_daily_puzzles = 12;

struct Date {
    int year = 0;
    int month = 1;
    int day = 1;
    int weekday = 1;  ///< From 1 for Sunday to 7.
};

/// By the local calendar.
Date today(std::time_t now = std::time(nullptr));

/// The seeds of two dates lie at least 100 apart, which leaves room for each day's puzzles.
constexpr std::int64_t get_date_seed(const Date& date) {
    return (std::int64_t{1000} * date.year + 50 * date.month + date.day) * 100;
}

struct DailyPuzzle {
    PuzzleState state;  ///< Has the further fields `daily_num` and `seed`, which is that of its date.
    GeneratorSettings settings;
};

/// Puzzles count from 1, and any after the twelfth is made like the twelfth. The board is never empty.
DailyPuzzle gen_daily_puzzle_from_seed(std::int64_t day_seed, int puzzle_num);

/// The entry of the record's `saved_dailies` for the day of a daily puzzle, or null.
const Json* get_daily_set(const GlobalState& global_state, const PuzzleState& state);

}  // namespace quorvel
