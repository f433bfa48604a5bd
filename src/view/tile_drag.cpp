#include "view/tile_drag.hpp"

#include <algorithm>

namespace quorvel {
namespace {

/// The travel that tells a direction from a tremble.
constexpr float drag_threshold = 7;

/// Travel across and travel down that differ by less than this are equal. The pointer moves by whole points,
/// which count the same across as down, but a point is seldom a whole number of units, and each axis rounds
/// its own way; a point is always many times more than this, and the rounding many times less.
constexpr float same_travel = 1.0F / 256;

}  // namespace

void TileDrag::follow(BoardView& view, vec2 pointer) {
    const vec2 travel = pointer - start_pos_;
    if (!target_) pick_target(view.state, travel);
    if (!target_) return;
    const float amount = std::clamp(glm::dot(travel, move_dir_) / move_length_, 0.0F, 1.0F);
    if (amount != move_amt_) set_move_ani(view, *target_, amount);
    move_amt_ = amount;
}

void TileDrag::pick_target(PuzzleState& state, vec2 travel) {
    const vec2 size = glm::abs(travel);
    if (std::abs(size.x - size.y) < same_travel || std::max(size.x, size.y) <= drag_threshold) return;
    const Side sideways = travel.x > 0 ? Right : Left;
    const Side upright = travel.y > 0 ? Top : Bottom;
    const Tile next = neighbour(tile_, size.x > size.y ? sideways : upright);
    if (!on_board(state, next) || tile_is_empty(state, next.row, next.col)) return;

    const Move move{tile_.row, tile_.col, next.row, next.col};
    const std::optional<SwapPairs> swap_pairs = tiles_swappable(state, move);
    target_ = PendingMove{move, swap_pairs};
    if (matches_ == FindMatches) target_->pending_matches = detect_move_matches(state, swap_pairs);
    move_dir_ = vec2(next.col - tile_.col, tile_.row - next.row);
}

}  // namespace quorvel
