/*
 * Turns a draft into table text and back. Each kind of edit is written by an item_to_json overload
 * and read by the matching branch of read_item, so the field names and kinds in the two must
 * agree. Reading takes the level first, because the history is checked against its size, and the
 * history comes out of the fields that the level itself left over. Since no edit changes the
 * number of rows or columns, the limits of the finished board hold for old items too.
 */
#include "tools/levels/draft_text.hpp"

#include "board/puzzle_json.hpp"
#include "runtime/data/fields.hpp"
#include "runtime/data/table_text.hpp"

namespace quorvel {
namespace {

Json tile_item(const char* kind, Tile tile) { return {{"kind", kind}, {"row", tile.row}, {"col", tile.col}}; }

Json item_to_json(const SwapItem& item) {
    const Move& move = item.move;
    Json record{
        {"kind", "swap"}, {"row1", move.row1}, {"col1", move.col1}, {"row2", move.row2}, {"col2", move.col2}};
    // Left out when unknown rather than written as an empty list. On reading, a missing list makes
    // undo work the pairs out from the move, whereas an empty one would exchange nothing.
    if (item.pairs) {
        record["pairs"] = list_to_json(*item.pairs, [](const SwapPair& pair) {
            return Json{{"source", pair.source}, {"target", pair.target}};
        });
    }
    return record;
}

Json item_to_json(const PlaceItem& item) {
    Json record = tile_item("place", item.tile);
    record["color"] = item.color;
    // An empty ring is left out, and read_item puts it back as the default.
    if (item.pushed_out != Ring{}) record["pushed_out"] = item.pushed_out;
    return record;
}

Json item_to_json(const EdgeItem& item) {
    Json record = tile_item("edge", item.tile);
    record["edge"] = static_cast<int>(item.edge);
    record["color"] = item.color;
    return record;
}

Json item_to_json(const EraseItem& item) {
    Json record = tile_item("erase", item.tile);
    record["colors"] = item.colors;
    return record;
}

Json item_to_json(const TransformItem& item) { return {{"kind", "transform"}, {"cells", item.cells}}; }

Code read_code(const Json& value) {
    const int code = read_int(value);
    if (!is_code(code)) throw DataError("not a colour code");
    return code;
}

std::vector<Code> read_codes(const Json& value, std::size_t count) {
    std::vector<Code> codes = list_of(read_code)(value);
    // The exact count is what lets read_ring index all four sides, and what lets undoing a
    // transform replace the cells as a whole.
    if (codes.size() != count) throw DataError("not " + std::to_string(count) + " codes");
    return codes;
}

Ring read_ring(const Json& value) {
    const std::vector<Code> codes = read_codes(value, all_sides.size());
    return {codes[Left], codes[Top], codes[Right], codes[Bottom]};
}

// The suffix tells the two tiles of a swap apart, as in row1 and row2. Rows and columns count from
// 1.
Tile read_tile(Fields& fields, const PuzzleState& state, const std::string& suffix = "") {
    return {fields.required("row" + suffix, IntBetween{1, state.num_rows}),
            fields.required("col" + suffix, IntBetween{1, state.num_cols})};
}

SwapItem read_swap(Fields& fields, const PuzzleState& state) {
    const Tile from = read_tile(fields, state, "1");
    const Tile to = read_tile(fields, state, "2");
    if (!are_neighbours(from, to)) throw DataError("a swap of tiles that are not neighbours");

    const auto read_ring_index = [&](const Json& value) {
        const int index = IntBetween{1, static_cast<int>(state.cells.size())}(value);
        // A ring takes four cells and positions count from 1, so rings start at 1, 5, 9 and so on.
        // In a board of 16 cells, 13 is the last position accepted; 10 leaves a remainder of 2 and
        // is refused.
        if (index % 4 != 1) throw DataError("not the position of a ring");
        return index;
    };
    const auto read_pair = [&](const Json& value) {
        Fields pair(value);
        return SwapPair{pair.required("source", read_ring_index), pair.required("target", read_ring_index)};
    };
    return {{from.row, from.col, to.row, to.col}, fields.optional("pairs", list_of(read_pair))};
}

EditorUndoItem read_item(const Json& record, const PuzzleState& state) {
    Fields fields(record);
    const std::string kind = fields.required("kind", read_string);
    if (kind == "swap") return read_swap(fields, state);
    if (kind == "place") {
        return PlaceItem{read_tile(fields, state), fields.required("color", read_code),
                         fields.optional("pushed_out", read_ring).value_or(Ring{})};
    }
    if (kind == "edge") {
        // The range check comes before the number is used as an index into all_sides.
        return EdgeItem{read_tile(fields, state),
                        all_sides[fields.required("edge", IntBetween{Left, Bottom})],
                        fields.required("color", read_code)};
    }
    if (kind == "erase") return EraseItem{read_tile(fields, state), fields.required("colors", read_ring)};
    if (kind == "transform") {
        const auto read_cells = [&](const Json& value) { return read_codes(value, state.cells.size()); };
        return TransformItem{fields.required("cells", read_cells)};
    }
    throw DataError("an unknown kind of edit");
}

/// Older records lay their cells out as today's do, but may lack the mode.
void convert_level(PuzzleState& state) {
    // A default PuzzleState carries the current version.
    state.version = PuzzleState{}.version;
    if (state.extra.json().contains("puzzle_mode")) state.mode = "puzzle";
}

}  // namespace

std::string draft_to_text(const Draft& draft) {
    Json record = puzzle_to_json(draft.state);
    record["editor_mode"] = true;
    record["editor_undo"] = list_to_json(draft.editor_undo, [](const EditorUndoItem& item) {
        return std::visit([](const auto& edit) { return item_to_json(edit); }, item);
    });
    return write_table_text(record);
}

Draft draft_from_text(std::string_view text) {
    Draft draft{puzzle_from_json(read_table_text(text))};
    Fields fields(draft.state.extra.json());
    const auto read_history = list_of([&](const Json& item) { return read_item(item, draft.state); });
    draft.editor_undo = fields.optional("editor_undo", read_history).value_or(draft.editor_undo);
    // The value is not used. Looking the field up marks it as known, so that rest() does not keep
    // it among the level's extra fields.
    fields.find("editor_mode");
    draft.state.extra = fields.rest();
    // Must follow the assignment above, as it looks for puzzle_mode among the extra fields that
    // remain.
    convert_level(draft.state);
    return draft;
}

}  // namespace quorvel
