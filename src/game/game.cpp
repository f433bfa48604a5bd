/*
 * Leads the player from one puzzle to the next. A puzzle is made the one in progress and saved
 * before its screen opens; clearing it calls back into `complete`, which updates the record and
 * either opens another puzzle the same way or returns to the home screen. Two functions stand
 * apart from this round: one plays a level outside the record, the other writes a solution to a
 * level file.
 */
#include "game/game.hpp"

#include <ostream>

#include "board/level_file.hpp"
#include "game/game_state.hpp"

namespace quorvel {
namespace {

/// For level authors: every premade level that is cleared gets the moves just played as its solution.
constexpr bool record_solution = false;

constexpr int first_pack_to_ask_for_review = 6;

}  // namespace

Game::Game(Stage& stage, std::function<void(bool)> show_packselect)
    : stage_(stage),
      shell_(stage.shell),
      show_packselect_(std::move(show_packselect)),
      level_tutorial_text_(load_tutorial_texts(shell_.files)) {}

void Game::start_main(bool no_ani) {
    if (const auto& in_progress = shell_.global_state.in_progress_game) continue_game(in_progress, no_ani);
    else show_packselect_(no_ani);
}

void Game::continue_game(std::shared_ptr<PuzzleState> state, bool no_ani) {
    GlobalState& record = shell_.global_state;
    record.in_progress_game = state;
    shell_.save_state();

    Play play{.recorded = true, .on_cleared = [this](const PuzzleState& solved) { complete(solved); }};
    // While pack 1 is the latest, on_menu stays empty, and the screen then has no menu button.
    if (record.latest_pack > 1) play.on_menu = [this] { show_packselect_(false); };
    // value() throws for a puzzle without a number, so only numbered puzzles may come here. The
    // state is still needed at this point and is moved away afterwards.
    const auto caption = level_tutorial_text_.find({record.current_pack.pack_num, state->puzzle_num.value()});
    if (caption != level_tutorial_text_.end()) play.caption = caption->second;
    init_game(stage_, std::move(state), std::move(play), no_ani);
}

void Game::complete(const PuzzleState& solved) {
    if (record_solution && is_level_name(solved.name))
        save_solution(solved, shell_.files.path("premade_levels"), shell_.host.console());
    // Comes before either branch saves, so the flag it may set is stored as well.
    ask_for_review(solved);

    GlobalState& record = shell_.global_state;
    const int puzzle_num = solved.puzzle_num.value();
    // A puzzle solved again is not entered twice, and older packs add nothing to the list.
    if (record.on_newest_pack() && !contains(record.completed, puzzle_num))
        record.completed.push_back(puzzle_num);

    if (const std::optional<int> next = get_next_puzzle(record, puzzle_num)) {
        // Puzzles count from 1, so number 5 is at index 4. The copy leaves the one in the pack
        // unplayed.
        continue_game(std::make_shared<PuzzleState>(record.current_pack.puzzles.at(*next - 1)), false);
    } else {
        record.in_progress_game.reset();
        shell_.save_state();
        show_packselect_(false);
    }
}

void Game::ask_for_review(const PuzzleState& solved) {
    const auto& request_review = shell_.host.services().request_review;
    bool& asked = shell_.global_state.asked_for_review;
    if (asked || !request_review || solved.pack_num < first_pack_to_ask_for_review) return;
    request_review();
    asked = true;
}

std::optional<int> get_next_puzzle(const GlobalState& global_state, int solved) {
    const int count = global_state.current_pack.num_puzzles;
    if (!global_state.on_newest_pack()) return solved < count ? std::optional(solved + 1) : std::nullopt;
    for (int step = 0; step < count; ++step) {
        // With 10 puzzles and number 9 solved, the candidates are 10, 1, 2 and so on, and finally
        // 9 itself. A count of 0 never reaches the remainder.
        const int candidate = (solved + step) % count + 1;
        if (!contains(global_state.completed, candidate)) return candidate;
    }
    return std::nullopt;
}

void test_puzzle(Stage& stage, PuzzleState state, const std::function<void()>& on_leave) {
    init_game(stage, std::make_shared<PuzzleState>(std::move(state)),
              {.on_menu = on_leave, .on_cleared = [on_leave](const PuzzleState&) { on_leave(); }}, false);
}

void save_solution(const PuzzleState& solved, const std::filesystem::path& folder, std::ostream& console) {
    const std::filesystem::path path = folder / level_file_name(solved.name);
    // Read afresh, because `solved` holds the board after play. Only the solution is replaced.
    PuzzleState level = read_level_file(path);
    // Starts an empty list, dropping any earlier solution.
    level.solution.emplace();
    for (const UndoStep& step : solved.undo_stack) level.solution->push_back({step.swap});
    write_level_file(path, level);
    console << "saved solution for " << solved.name << '\n';
}

}  // namespace quorvel
