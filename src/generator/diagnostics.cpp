#include "generator/diagnostics.hpp"

#include <ostream>
#include <stdexcept>

#include <fmt/core.h>

#include "board/moves.hpp"
#include "board/rings.hpp"
#include "generator/placement.hpp"

namespace quorvel {
namespace {

std::string move_text(const Move& move) {
    return fmt::format("{}/{} -> {}/{}", move.row1, move.col1, move.row2, move.col2);
}

std::string code_text(Code code) {
    if (code == 0) return ".  ";
    return code > color_radix ? fmt::format("{:X}* ", display_color1(code)) : fmt::format("{:X}  ", code);
}

void replay(std::ostream& out, PuzzleState& state, const Move& swap) {
    out << "SWAP " << move_text(swap) << '\n';
    apply_swap(state, swap);
}

void replay(std::ostream& out, PuzzleState& state, const RecordedPlacement& placement) {
    out << "PLACE (" << placement.thumb_id << ")\n";
    for (const auto& [tile, colors, extra] : placement.place) {
        if (extra) {
            for (int k = 1; k < state.depth; ++k)
                insert_ring(state, tile.row, tile.col, plain_colors(colors));
        } else {
            out << fmt::format("no extra at {} {}\n", tile.row, tile.col);
        }
        insert_ring(state, tile.row, tile.col, colors);
    }
}

}  // namespace

void print_board_layer(std::ostream& out, const PuzzleState& state, int k) {
    out << "---------------------\n";
    for_each_tile(state, [&](Tile tile) {
        out << code_text(k <= state.depth ? get_ring(state, tile.row, tile.col, k)[Left] : 0);
        if (tile.col == state.num_cols) out << '\n';
    });
}

void print_stats(std::ostream& out, const GenerationState& gen, int attempts) {
    out << fmt::format("total shapes: {}, total swaps: {}, tries: {}\n", gen.total_placed_shapes,
                       gen.total_swaps, attempts);
    out << "final board:\n";
    print_board_layer(out, gen.state);
}

void print_solution(std::ostream& out, const std::vector<SolutionStep>& solution) {
    int moves = 0;
    int vertical = 0;
    for (const Move& step : solution) {
        out << fmt::format("MOVE {}: {}\n", ++moves, move_text(step));
        if (step.row1 != step.row2) ++vertical;
    }
    out << fmt::format("horizontal moves: {}, vertical moves: {}\n", moves - vertical, vertical);
}

void verify_solution(std::ostream& out, PuzzleState state, const std::vector<SolutionStep>& solution) {
    out << "******** VERIFYING SOLUTION **********\n";
    for (const Move& step : solution) {
        out << "======= " << move_text(step) << " =========\n";
        if (!tiles_swappable(state, step))
            throw std::logic_error("the move " + move_text(step) + " is not allowed");
        if (play_move(state, step).empty())
            throw std::logic_error("the move " + move_text(step) + " makes no match");
    }
    if (!is_board_clear(state)) throw std::logic_error("the solution does not clear the board");
    out << "********* SOLUTION OK! ***********\n";
}

void record_placement(GenerationState& gen, const ShapePlacement& placement) {
    RecordedPlacement record{.thumb_id = gen.debug_thumb_id};
    for (const Tile shape_tile : placement.shape->tiles) {
        const Tile tile = placement.board_tile(shape_tile);
        record.place.push_back(
            {tile, outer_ring(gen.state, tile), gen.coverage(tile) == 1 && gen.state.depth > 1});
    }
    gen.debug_replay.emplace_back(std::move(record));
    if (gen.settings.debug_thumbs)
        gen.settings.debug_thumbs(gen.state, fmt::format("debug/debug{:03}.png", gen.debug_thumb_id++));
}

void do_replay(std::ostream& out, const GenerationState& gen) {
    out << "REPLAY:\n";
    PuzzleState state = gen.state;
    clear_board(state);
    for (const auto& entry : gen.debug_replay) {
        std::visit([&](const auto& action) { replay(out, state, action); }, entry);
        print_board_layer(out, state);
    }
    out << "DONE\n";
}

}  // namespace quorvel
