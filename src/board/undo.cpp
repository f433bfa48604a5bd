#include "board/undo.hpp"

#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

void restore_goals(PuzzleState& state, const UndoStep& step) {
    constexpr const char* goals = "adventure_goals";
    Json fields = state.extra.json();
    if (step.extra.json().contains(goals)) fields[goals] = step.extra.json()[goals];
    else fields.erase(goals);
    state.extra = ExtraFields(std::move(fields));
}

}  // namespace

void push_undo_step(PuzzleState& state, const Move& move, const std::vector<MatchRecord>& matches) {
    if (state.mode == "puzzle") state.undo_stack.push_back({matches, state.cells, move});
}

std::vector<MatchRecord> undo_move(PuzzleState& state) {
    UndoStep step = std::move(state.undo_stack.back());
    state.undo_stack.pop_back();
    if (state.mode == "puzzle" || state.mode == "adventure") state.cells = std::move(step.cells);
    if (state.mode == "adventure") restore_goals(state, step);
    return std::move(step.matches);
}

}  // namespace quorvel
