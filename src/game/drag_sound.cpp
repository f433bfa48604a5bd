/*
 * Turns the change in a drag's progress from frame to frame into sounds. Movement forwards and
 * backwards is gathered separately, and each kind waits for enough movement and for the time set
 * by its last sound.
 */
#include "game/drag_sound.hpp"

#include <cmath>

namespace quorvel {
namespace {

/// Of a move: a drag that creeps less than this makes no sound.
constexpr float audible_winding = 0.03F;

}  // namespace

void DragSound::update_game_audio(const std::optional<TileDrag>& drag, double dt) {
    const float amount = drag ? drag->move_amt() : 0;
    if (drag && drag->target()) hear(*drag->target(), amount, amount - prev_move_amt_);
    else windup_.gathered = unwind_.gathered = 0;
    prev_move_amt_ = amount;
    audio_t_ += dt;
}

void DragSound::hear(const PendingMove& move, float amount, float change) {
    (change > 0 ? windup_ : unwind_).gathered += std::abs(change);
    // The change must be positive, so a drag held at its end does not sound again.
    if (change > 0 && amount == 1) {
        if (!move.pending_matches.empty()) sounds_.play_matched(scene_);
        windup_.gathered = unwind_.gathered = 0;
    } else if (move.swap_pairs) {
        // At most one sound starts in a frame, and winding up goes first.
        if (is_due(windup_)) windup_ = {0, audio_t_ + sounds_.play_windup(scene_)};
        else if (is_due(unwind_)) unwind_ = {0, audio_t_ + sounds_.play_unwind(scene_)};
    }
}

bool DragSound::is_due(const Winding& winding) const {
    return winding.gathered > audible_winding && audio_t_ >= winding.next_play_allowed;
}

}  // namespace quorvel
