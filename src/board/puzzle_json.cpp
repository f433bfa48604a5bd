#include "board/puzzle_json.hpp"

#include "board/checks.hpp"
#include "runtime/data/fields.hpp"

namespace quorvel {
namespace {

constexpr NamedField<Move, int> move_fields[]{
    {"row1", &Move::row1}, {"col1", &Move::col1}, {"row2", &Move::row2}, {"col2", &Move::col2}};

constexpr NamedField<MatchRecord, int> match_fields[]{
    {"row", &MatchRecord::row}, {"col", &MatchRecord::col},    {"count", &MatchRecord::count},
    {"l", &MatchRecord::l},     {"t", &MatchRecord::t},        {"r", &MatchRecord::r},
    {"b", &MatchRecord::b},     {"index", &MatchRecord::index}};

constexpr NamedField<PuzzleState, int> size_fields[]{{"num_rows", &PuzzleState::num_rows},
                                                     {"num_cols", &PuzzleState::num_cols},
                                                     {"depth", &PuzzleState::depth}};

Json solution_step_to_json(const SolutionStep& step) {
    Json record = record_to_json(step, move_fields);
    if (step.d1) record["d1"] = *step.d1;
    if (step.d2) record["d2"] = *step.d2;
    return record;
}

SolutionStep solution_step_from_json(const Json& record) {
    Fields fields(record);
    SolutionStep step;
    step.d1 = fields.optional("d1", read_int);
    step.d2 = fields.optional("d2", read_int);
    fields.fill(step, move_fields, read_int);
    step.extra = fields.rest();
    return step;
}

Json undo_step_to_json(const UndoStep& step) {
    Json record = step.extra.json();
    record["matches"] = list_to_json(
        step.matches, [](const MatchRecord& match) { return record_to_json(match, match_fields); });
    record["cells"] = step.cells;
    record["swap"] = record_to_json(step.swap, move_fields);
    return record;
}

UndoStep undo_step_from_json(const Json& record) {
    Fields fields(record);
    UndoStep step;
    step.matches = fields.required("matches", list_of(record_of(match_fields, read_int)));
    step.cells = fields.required("cells", list_of(read_int));
    step.swap = fields.required("swap", record_of(move_fields, read_int));
    step.extra = fields.rest();
    return step;
}

}  // namespace

Json puzzle_to_json(const PuzzleState& state) {
    Json record = record_to_json(state, size_fields);
    record["name"] = state.name;
    record["mode"] = state.mode;
    record["version"] = state.version;
    record["match_sz"] = state.match_sz;
    record["cells"] = state.cells;
    record["undo_stack"] = list_to_json(state.undo_stack, undo_step_to_json);
    if (state.solution) record["solution"] = list_to_json(*state.solution, solution_step_to_json);
    if (state.pack_num) record["pack_num"] = *state.pack_num;
    if (state.puzzle_num) record["puzzle_num"] = *state.puzzle_num;
    return record;
}

PuzzleState puzzle_from_json(const Json& record) {
    Fields fields(record);
    PuzzleState state;
    fields.fill(state, size_fields, read_int);
    state.name = fields.required("name", read_string);
    state.mode = fields.optional("mode", read_string).value_or(state.mode);
    state.version = fields.optional("version", read_int).value_or(state.version);
    state.match_sz = fields.optional("match_sz", read_int).value_or(state.match_sz);
    state.cells = fields.required("cells", list_of(read_int));
    state.undo_stack = fields.optional("undo_stack", list_of(undo_step_from_json)).value_or(state.undo_stack);
    state.solution = fields.optional("solution", list_of(solution_step_from_json));
    state.pack_num = fields.optional("pack_num", read_int);
    state.puzzle_num = fields.optional("puzzle_num", read_int);
    state.extra = fields.rest();
    check_fits_together(state);
    return state;
}

}  // namespace quorvel
