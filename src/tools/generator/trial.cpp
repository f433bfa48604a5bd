/*
 * Plays generated puzzles one after another, with the seed as the only thing that changes between
 * them. run generates, times and shows one puzzle and remembers it with its seed; leaving the
 * puzzle or pressing a key calls run again, and save turns the remembered puzzle into a draft.
 */
#include "tools/generator/trial.hpp"

#include <chrono>
#include <ostream>

#include <fmt/core.h>

#include "dormant/puzzles/daily.hpp"
#include "game/game.hpp"
#include "runtime/scene/actions.hpp"

namespace quorvel {
namespace {

// Stays far below the largest int, so that counting seeds upwards has room.
constexpr int highest_first_seed = 100'000'000;

}  // namespace

GeneratorTrial::GeneratorTrial(Stage& stage, Generate generate, DraftStore* store)
    : stage_(stage), generate_(std::move(generate)), store_(store) {
    // On the root, since the game screen replaces itself when the window is resized.
    stage.shell.root_scene.run(every_frame([this] { watch_keys(); }));
    run(stage.shell.random.integer(highest_first_seed));
}

void GeneratorTrial::run(int seed) {
    using Clock = std::chrono::steady_clock;
    std::ostream& console = stage_.shell.host.console();
    seed_ = seed;
    // Flushed before generating, so the seed is on the console even if the generator throws or
    // never returns.
    console << "start gen " << seed << std::endl;
    const Clock::time_point start = Clock::now();
    puzzle_ = generate_(seed);
    const std::chrono::duration<double> taken = Clock::now() - start;
    console << fmt::format("finished gen {} ({:.4f}s)", seed, taken.count()) << std::endl;
    // Passes puzzle_ without moving from it, since save still needs it while the puzzle is being
    // played.
    test_puzzle(stage_, puzzle_, [this] { run(seed_ + 1); });
}

void GeneratorTrial::watch_keys() {
    const Input& input = stage_.shell.input;
    if (input.key_pressed('r')) run(seed_ + 1);
    else if (input.key_pressed('c')) run(seed_);
    else if (input.key_pressed('s') && store_) save();
}

void GeneratorTrial::save() {
    Draft draft{puzzle_};
    // Only the draft is renamed. Pressing the key twice therefore stores the puzzle twice, under
    // two names.
    draft.state.name = store_->next_name();
    store_->save(draft);
    stage_.shell.host.console() << "saved " << draft.state.name << std::endl;
}

PuzzleState gen_test_puzzle(int seed) {
    const GeneratorSettings settings{
        .target_fill_ratio = 0.9, .max_colors = 3, .min_moves = 2, .shape_distribution = {6, 4, 0}};
    // A generator of its own, seeded here, makes the puzzle depend on the seed alone.
    Random rand(seed);
    PuzzleState state{.name = "GEN", .depth = 2, .num_rows = 4, .num_cols = 4};
    new_board(state, puzzle_generator(settings, rand));
    return state;
}

GeneratorTrial::Generate daily_puzzles(int puzzle_num) {
    return [puzzle_num](int seed) { return gen_daily_puzzle_from_seed(seed, puzzle_num).state; };
}

}  // namespace quorvel
