/*
 * Edits a level and takes the edits back. Each edit of a Draft first records what it is about to
 * overwrite and then changes the cells; undo hands the newest record to the reverse overload for
 * its type. Records are only valid on the board as their edit left it, so they must be undone
 * strictly from last to first.
 */
#include "tools/levels/draft.hpp"

#include "board/rings.hpp"

namespace quorvel {
namespace {

Code& outer_side(PuzzleState& state, Tile tile, Side side) {
    // Ring positions count from 1, cells from 0. For a ring at position 5, the Right side, with
    // value 2, is cells[5 - 1 + 2], which is cells[6].
    return state.cells[get_ring_index(state, tile.row, tile.col, 1) - 1 + side];
}

std::vector<SwapPair> pairs_of(const PuzzleState& state, const Move& move) {
    return tiles_swappable(state, move).value_or(SwapPairs{}).pairs;
}

void reverse(PuzzleState& state, const SwapItem& item) {
    swap_cells(state, {.pairs = item.pairs ? *item.pairs : pairs_of(state, item.move)});
}

void reverse(PuzzleState& state, const PlaceItem& item) {
    // The order matters: taking the placed ring off moves the others back outwards, which frees
    // the innermost place for the ring that was pushed out.
    remove_ring(state, item.tile.row, item.tile.col);
    set_ring(state, item.tile.row, item.tile.col, state.depth, item.pushed_out);
}

void reverse(PuzzleState& state, const EdgeItem& item) {
    outer_side(state, item.tile, item.edge) = item.color;
}

void reverse(PuzzleState& state, const EraseItem& item) {
    insert_ring(state, item.tile.row, item.tile.col, item.colors);
}

void reverse(PuzzleState& state, const TransformItem& item) { state.cells = item.cells; }

}  // namespace

void Draft::place_ring(Tile tile, Code code) {
    editor_undo.emplace_back(PlaceItem{tile, code, get_ring(state, tile.row, tile.col, state.depth)});
    insert_ring(state, tile.row, tile.col, solid_ring(code));
}

void Draft::set_edge(Tile tile, Side edge, Code code) {
    Code& side = outer_side(state, tile, edge);
    editor_undo.emplace_back(EdgeItem{tile, edge, side});
    side = code;
}

bool Draft::erase_ring(Tile tile) {
    if (tile_is_empty(state, tile.row, tile.col)) return false;
    editor_undo.emplace_back(EraseItem{tile, outer_ring(state, tile)});
    remove_ring(state, tile.row, tile.col);
    return true;
}

void Draft::swap_tiles(const Move& move) {
    // Found before the swap, since the answer depends on where the rings lie now. A forbidden move
    // gives no pairs but still enters the history.
    const std::vector<SwapPair> pairs = pairs_of(state, move);
    editor_undo.emplace_back(SwapItem{move, pairs});
    swap_cells(state, {.pairs = pairs});
}

void Draft::transform_colors(int from, int to) {
    editor_undo.emplace_back(TransformItem{state.cells});
    for (Code& code : state.cells) {
        // Shifts one colour and leaves the rest of the code alone: from 2 to 5 adds 3 for the
        // first colour, or 3 * color_radix for the second.
        if (display_color1(code) == from) code += to - from;
        else if (display_color2(code) == from) code += color_radix * (to - from);
    }
}

bool Draft::undo() {
    if (editor_undo.empty()) return false;
    // A new kind of item needs its own reverse overload, or this does not compile.
    std::visit([this](const auto& item) { reverse(state, item); }, editor_undo.back());
    editor_undo.pop_back();
    return true;
}

Draft blank_draft(std::string name) {
    Draft draft{{.name = std::move(name), .depth = max_depth, .num_rows = 10, .num_cols = 20}};
    new_board(draft.state);
    return draft;
}

}  // namespace quorvel
