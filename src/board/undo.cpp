/*
 * Keeps the history as copies of the whole board, so taking back a move restores cells and never
 * reverses a swap or a match.
 */
#include "board/undo.hpp"

#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

void restore_goals(PuzzleState& state, const UndoStep& step) {
    constexpr const char* goals = "adventure_goals";
    Json fields = state.extra.json();
    // A step without goals removes the current ones too.
    if (step.extra.json().contains(goals)) fields[goals] = step.extra.json()[goals];
    else fields.erase(goals);
    state.extra = ExtraFields(std::move(fields));
}

void do_undo(PuzzleState& state, const UndoStep& step) {
    if (state.mode == "puzzle" || state.mode == "adventure") state.cells = step.cells;
    if (state.mode == "adventure") restore_goals(state, step);
}

}  // namespace

void push_undo_step(PuzzleState& state, const Move& move, const std::vector<MatchRecord>& matches) {
    // Copies the cells as they are now, so it must run before the swap.
    if (state.mode == "puzzle") state.undo_stack.push_back({matches, state.cells, move});
}

std::vector<MatchRecord> undo_move(PuzzleState& state) {
    // Taken out before the pop, which destroys the stack's own entry.
    UndoStep step = std::move(state.undo_stack.back());
    state.undo_stack.pop_back();
    do_undo(state, step);
    return std::move(step.matches);
}

PuzzleState start_position(PuzzleState state) {
    // The oldest step already holds the first board, so the later ones need no undoing.
    if (!state.undo_stack.empty()) do_undo(state, state.undo_stack.front());
    state.undo_stack.clear();
    return state;
}

}  // namespace quorvel
