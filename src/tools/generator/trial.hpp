#pragma once

#include <functional>

#include "tools/levels/draft_store.hpp"
#include "view/stage.hpp"

namespace quorvel {

/// Generated puzzles on the game screen, seed after seed. Key "r" takes the next seed, as does leaving the
/// puzzle, and key "c" the same one again.
class GeneratorTrial {
public:
    using Generate = std::function<PuzzleState(int seed)>;

    /// Starts with a random seed. Given a store, key "s" saves the puzzle there as a new level. The trial
    /// must last as long as the window's frames.
    GeneratorTrial(Stage& stage, Generate generate, DraftStore* store = nullptr);
    GeneratorTrial(const GeneratorTrial&) = delete;
    GeneratorTrial& operator=(const GeneratorTrial&) = delete;

private:
    void run(int seed);
    void watch_keys();
    void save();

    Stage& stage_;
    Generate generate_;
    DraftStore* store_;
    int seed_ = 0;
    PuzzleState puzzle_;
};

/// A small, dense puzzle of two rings.
PuzzleState gen_test_puzzle(int seed);

/// The daily puzzles of one number, each seed standing for a date.
GeneratorTrial::Generate daily_puzzles(int puzzle_num);

}  // namespace quorvel
