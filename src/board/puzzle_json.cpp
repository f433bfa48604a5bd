/*
 * Turns puzzles into JSON and back. Tables pair field names with members, and the same table
 * serves the writer and the reader of a record, so a field added there is handled both ways. Each
 * reader takes the fields it knows first and then keeps what is left in `extra`, so `rest` has to
 * come after them. The two writers share puzzle_fields and undo_step_fields and differ only in how
 * they add the undo stack and its cells, which puzzle_json_text writes straight into the text.
 */
#include "board/puzzle_json.hpp"

#include <charconv>

#include <nlohmann/json.hpp>

#include "board/checks.hpp"
#include "runtime/data/fields.hpp"

namespace quorvel {
namespace {

// Serves solution steps as well, since SolutionStep derives from Move and a pointer to a base
// member works on it.
constexpr NamedField<Move, int> move_fields[]{
    {"row1", &Move::row1}, {"col1", &Move::col1}, {"row2", &Move::row2}, {"col2", &Move::col2}};

/// All that an undo reads back of a match: which tile lost how many rings.
constexpr NamedField<MatchRecord, int> loss_fields[]{
    {"row", &MatchRecord::row}, {"col", &MatchRecord::col}, {"count", &MatchRecord::count}};

// The member pointers fit this table only while Code is the same type as int. append_ints leans on
// that too when it is given cells.
constexpr NamedField<MatchRecord, std::optional<int>> found_fields[]{{"l", &MatchRecord::l},
                                                                     {"t", &MatchRecord::t},
                                                                     {"r", &MatchRecord::r},
                                                                     {"b", &MatchRecord::b},
                                                                     {"index", &MatchRecord::index}};

constexpr NamedField<PuzzleState, int> size_fields[]{{"num_rows", &PuzzleState::num_rows},
                                                     {"num_cols", &PuzzleState::num_cols},
                                                     {"depth", &PuzzleState::depth}};

Json solution_step_to_json(const SolutionStep& step) {
    Json record = record_to_json(step, move_fields);
    if (step.d1) record["d1"] = *step.d1;
    if (step.d2) record["d2"] = *step.d2;
    return record;
}

// A step without `d1` or `d2` leaves them unset, and solution_step_to_json then writes neither, so
// their absence survives a round trip.
SolutionStep solution_step_from_json(const Json& record) {
    Fields fields(record);
    SolutionStep step;
    step.d1 = fields.optional("d1", read_int);
    step.d2 = fields.optional("d2", read_int);
    fields.fill(step, move_fields, read_int);
    step.extra = fields.rest();
    return step;
}

Json match_to_json(const MatchRecord& match) {
    Json record = record_to_json(match, loss_fields);
    for (const auto& field : found_fields) {
        if (const std::optional<int>& value = match.*field.member) record[field.name] = *value;
    }
    return record;
}

/// Since nothing else is read back, nothing else is required, and what is not a whole number is written back
/// as it stands.
MatchRecord match_from_json(const Json& record) {
    Fields fields(record);
    MatchRecord match;
    fields.fill(match, loss_fields, read_int);
    // These fields are looked up in the remainder and not through `fields`, so that a value that
    // cannot be read is still there to be kept. An `l` of 5 moves into the match, while an `l` of
    // "x" stays in `rest` and ends up in `extra`.
    Json rest = fields.rest().json();
    for (const auto& field : found_fields) {
        const auto value = rest.find(field.name);
        if (value == rest.end()) continue;
        try {
            match.*field.member = read_int(*value);
            // Comes after the read on purpose: when read_int throws, the erase is skipped and the
            // value stays.
            rest.erase(value);
        } catch (const DataError&) {
        }
    }
    match.extra = ExtraFields(std::move(rest));
    return match;
}

/// All but the cells.
Json undo_step_fields(const UndoStep& step) {
    // Starts from the unknown fields, so a known field of the same name wins.
    Json record = step.extra.json();
    record["matches"] = list_to_json(step.matches, match_to_json);
    record["swap"] = record_to_json(step.swap, move_fields);
    return record;
}

Json undo_step_to_json(const UndoStep& step) {
    Json record = undo_step_fields(step);
    record["cells"] = step.cells;
    return record;
}

UndoStep undo_step_from_json(const Json& record) {
    Fields fields(record);
    UndoStep step;
    step.matches = fields.required("matches", list_of(match_from_json));
    step.cells = fields.required("cells", list_of(read_int));
    step.swap = fields.required("swap", record_of(move_fields, read_int));
    step.extra = fields.rest();
    return step;
}

/// All but the undo stack.
Json puzzle_fields(const PuzzleState& state) {
    Json record = record_to_json(state, size_fields);
    record["name"] = state.name;
    record["mode"] = state.mode;
    record["version"] = state.version;
    record["match_sz"] = state.match_sz;
    record["cells"] = state.cells;
    if (state.solution) record["solution"] = list_to_json(*state.solution, solution_step_to_json);
    if (state.pack_num) record["pack_num"] = *state.pack_num;
    if (state.puzzle_num) record["puzzle_num"] = *state.puzzle_num;
    return record;
}

/// Writes the object without its closing brace, and what follows it in its place.
void append_object_but_its_end(std::string& text, const Json& object) {
    // Without indentation. The `replace` handler puts a replacement character where a string is
    // not valid UTF-8, where the default handler would throw.
    const std::string written = object.dump(-1, ' ', false, Json::error_handler_t::replace);
    text.append(written, 0, written.size() - 1);
    // An empty object is just two braces and needs no comma: {"a":1} becomes {"a":1, but {}
    // becomes {.
    if (written.size() > 2) text.push_back(',');
}

// Makes room for the longest possible result, writes into it through a pointer and cuts off the
// surplus. For 7 and -12 that is 2 * 12 + 2 = 26 characters, of which [7,-12] uses 7. The text
// must not grow in between, or `out` would dangle.
void append_ints(std::string& text, const std::vector<int>& values) {
    constexpr std::size_t widest = 12;  // A sign, ten digits and a comma.
    const std::size_t start = text.size();
    text.resize(start + values.size() * widest + 2);
    char* out = text.data() + start;
    *out++ = '[';
    for (const int value : values) {
        // The result needs no error check, as the longest int takes 11 of the 12 characters.
        out = std::to_chars(out, out + widest, value).ptr;
        *out++ = ',';
    }
    // Steps back over the last comma so that the bracket replaces it. With no values there is no
    // comma, and the step would hit the opening bracket.
    if (!values.empty()) --out;
    *out++ = ']';
    text.resize(static_cast<std::size_t>(out - text.data()));
}

}  // namespace

Json puzzle_to_json(const PuzzleState& state) {
    Json record = puzzle_fields(state);
    record["undo_stack"] = list_to_json(state.undo_stack, undo_step_to_json);
    return record;
}

// Builds the text piece by piece, so the cells of the steps never become Json values. The reserve
// counts five characters a cell, four digits and a comma, for each step and two boards more. It is
// only an estimate, and the string still grows if it falls short.
std::string puzzle_json_text(const PuzzleState& state) {
    std::string text;
    // Enough for the cells of every step, whose codes have up to four digits.
    text.reserve(state.cells.size() * 5 * (state.undo_stack.size() + 2));
    append_object_but_its_end(text, puzzle_fields(state));
    text.append("\"undo_stack\":[");
    for (const UndoStep& step : state.undo_stack) {
        append_object_but_its_end(text, undo_step_fields(step));
        text.append("\"cells\":");
        append_ints(text, step.cells);
        text.append("},");
    }
    // Drops the comma after the last step. With an empty stack the text ends in a bracket, which
    // stays.
    if (text.back() == ',') text.pop_back();
    text.append("]}");
    return text;
}

PuzzleState puzzle_from_json(const Json& record) {
    Fields fields(record);
    PuzzleState state;
    fields.fill(state, size_fields, read_int);
    state.name = fields.required("name", read_string);
    // A missing field keeps the default that PuzzleState gives it, here and in the next two lines.
    state.mode = fields.optional("mode", read_string).value_or(state.mode);
    state.version = fields.optional("version", read_int).value_or(state.version);
    state.match_sz = fields.optional("match_sz", read_int).value_or(state.match_sz);
    state.cells = fields.required("cells", list_of(read_int));
    state.undo_stack = fields.optional("undo_stack", list_of(undo_step_from_json)).value_or(state.undo_stack);
    // Stays optional, so a puzzle without a solution differs from one whose solution is an empty
    // list.
    state.solution = fields.optional("solution", list_of(solution_step_from_json));
    state.pack_num = fields.optional("pack_num", read_int);
    state.puzzle_num = fields.optional("puzzle_num", read_int);
    state.extra = fields.rest();
    // Has to wait until the sizes, cells and history are all filled in.
    check_fits_together(state);
    return state;
}

}  // namespace quorvel
