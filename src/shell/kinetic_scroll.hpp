#pragma once

#include <deque>
#include <optional>

#include "shell/shell.hpp"

namespace quorvel {

/// A vertical list that follows the pointer, coasts on when flicked, and clicks as it goes.
class KineticScroll {
public:
    /// `decel` is the braking of a flick, in units per second squared.
    KineticScroll(Shell& shell, float start_position, float decel)
        : shell_(shell), decel_(decel), position_(start_position) {}

    /// One frame. A press takes hold of the list if `within_reach`; the list moves only between `lowest` and
    /// `highest`. Gives the point of a tap: a press and release that neither dragged nor flicked.
    std::optional<vec2> update(bool within_reach, float lowest, float highest);

    float position() const { return position_; }

    /// Sets the list coasting from where it is, as a flick would.
    void flick(float velocity);
    void stop();

private:
    struct Sample {
        float movement;
        float seconds;
    };
    struct Drag {
        vec2 pressed_at;
        float start_position;
    };

    void take_sample();
    float avg_y_vel() const;
    float dragged_position() const;
    std::optional<vec2> let_go();
    void coast();
    void click(float speed);

    Shell& shell_;
    float decel_;
    float position_;
    std::deque<Sample> samples_;
    std::optional<Drag> drag_;
    float y_vel_ = 0;
    float y_offset_ = 0;  ///< Where the list would be if it had no ends.
    double last_scrollclick_t_ = 0;
    float last_scroll_y_ = 0;
};

}  // namespace quorvel
