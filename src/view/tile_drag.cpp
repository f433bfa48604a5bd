#include "view/tile_drag.hpp"

#include <algorithm>

namespace quorvel {
namespace {

/// The travel that tells a direction from a tremble.
constexpr float drag_threshold = 7;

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
    if (size.x == size.y || std::max(size.x, size.y) <= drag_threshold) return;
    const ivec2 direction = glm::sign(size.x > size.y ? vec2(travel.x, 0) : vec2(0, travel.y));
    const Tile neighbour{tile_.row - direction.y, tile_.col + direction.x};
    if (!on_board(state, neighbour) || tile_is_empty(state, neighbour.row, neighbour.col)) return;

    const Move move{tile_.row, tile_.col, neighbour.row, neighbour.col};
    const std::optional<SwapPairs> swap_pairs = tiles_swappable(state, move);
    target_ = PendingMove{move, swap_pairs};
    if (matches_ == FindMatches) target_->pending_matches = detect_move_matches(state, swap_pairs);
    move_dir_ = direction;
}

}  // namespace quorvel
