#pragma once

#include <optional>

#include "shell/sounds.hpp"
#include "view/tile_drag.hpp"

namespace quorvel {

/// Winds up as a drag turns its tiles, unwinds as it lets them back, and marks a match dragged all the way.
class DragSound {
public:
    DragSound(Sounds& sounds, Node& scene) : sounds_(sounds), scene_(scene) {}

    /// Once a frame, after the drag has followed the pointer.
    void update_game_audio(const std::optional<TileDrag>& drag, double dt);

private:
    struct Winding {
        float gathered = 0;  ///< Of a move, since the last sound.
        double next_play_allowed = 0;
    };

    void hear(const PendingMove& move, float amount, float change);
    bool is_due(const Winding& winding) const;

    Sounds& sounds_;
    Node& scene_;
    Winding windup_;
    Winding unwind_;
    float prev_move_amt_ = 0;
    double audio_t_ = 0;
};

}  // namespace quorvel
