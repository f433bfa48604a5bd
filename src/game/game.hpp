#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "game/tutorial.hpp"
#include "view/stage.hpp"

namespace quorvel {

/// Real play: puzzle after puzzle, each entered in the player's record.
class Game {
public:
    /// `show_packselect` opens the home screen, at once or sliding in.
    Game(Stage& stage, std::function<void(bool no_ani)> show_packselect);

    /// Resumes the puzzle in progress, or opens the home screen when there is none.
    void start_main(bool no_ani);

    /// Makes a puzzle of the current pack the one in progress, saves, and shows it.
    void continue_game(std::shared_ptr<PuzzleState> state, bool no_ani);

private:
    void complete(const PuzzleState& solved);
    void ask_for_review(const PuzzleState& solved);

    Stage& stage_;
    Shell& shell_;
    std::function<void(bool)> show_packselect_;
    TutorialTexts level_tutorial_text_;
};

/// The number of the puzzle that follows a solved one: in the newest pack the next unsolved, counting round;
/// in an older pack simply the next.
std::optional<int> get_next_puzzle(const GlobalState& global_state, int solved);

/// Plays a level that belongs to no pack, leaving the player's record alone. `on_leave` must open another
/// screen; it is called by the menu button, and when the board is clear.
void test_puzzle(Stage& stage, PuzzleState state, const std::function<void()>& on_leave);

/// Stores the moves that solved a premade level as the solution in its level file in `folder`.
void save_solution(const PuzzleState& solved, const std::filesystem::path& folder, std::ostream& console);

}  // namespace quorvel
