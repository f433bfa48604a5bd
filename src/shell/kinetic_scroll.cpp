/*
 * Turns pointer input into a scroll position that follows a drag, coasts after a flick and clicks
 * as it moves. One update a frame records the pointer's movement, handles press, drag or release,
 * then coasts. The average speed over the last few samples decides on release between a flick, a
 * tap and neither.
 */
#include "shell/kinetic_scroll.hpp"

#include <algorithm>
#include <cmath>

#include "shell/widgets.hpp"

namespace quorvel {
namespace {

// Samples, one per frame, that the average speed covers.
constexpr std::size_t window_size = 5;

/// Below this many units a second nothing coasts and nothing clicks.
constexpr float least_speed = 100;

constexpr double units_per_click = 20;
constexpr double shortest_click_interval = 0.05;

}  // namespace

std::optional<vec2> KineticScroll::update(bool within_reach, float lowest, float highest) {
    const Input& input = shell_.input;
    std::optional<vec2> tap;
    take_sample();
    // Reach matters only for the press; a drag goes on wherever the pointer moves.
    if (input.pointer_pressed() && within_reach) {
        stop();
        drag_ = {input.pointer_position(), position_};
    } else if (drag_ && input.pointer_down()) {
        position_ = std::clamp(dragged_position(), lowest, highest);
    } else if (drag_) {
        // Must come before the reset, as it reads where the drag began. A drag that ends without a
        // release gives neither tap nor flick.
        if (input.pointer_released()) tap = let_go();
        drag_.reset();
    }
    if (y_vel_ != 0) {
        coast();
        // Only the visible position is clamped. The offset may run past the limit until the speed
        // is spent, and the position rests at the edge meanwhile.
        position_ = std::clamp(y_offset_, lowest, highest);
    }
    click(std::abs(drag_ ? avg_y_vel() : y_vel_));
    return tap;
}

void KineticScroll::flick(float velocity) {
    y_vel_ = velocity;
    y_offset_ = position_;
}

void KineticScroll::stop() {
    y_vel_ = 0;
    last_scrollclick_t_ = shell_.window.frame_time();
}

void KineticScroll::take_sample() {
    // The way to the press is no part of a flick, or a brisk click would count as one.
    const float movement = drag_ ? shell_.input.pointer_delta().y : 0;
    // The durations stay, so a drag shorter than the window is averaged over still time too.
    if (!drag_)
        for (Sample& sample : samples_) sample.movement = 0;
    samples_.push_back({movement, static_cast<float>(shell_.window.delta_time())});
    if (samples_.size() > window_size) samples_.pop_front();
}

float KineticScroll::avg_y_vel() const {
    Sample total{0, 0};
    for (const Sample& sample : samples_)
        total = {total.movement + sample.movement, total.seconds + sample.seconds};
    return total.seconds > 0 ? total.movement / total.seconds : 0;
}

float KineticScroll::dragged_position() const {
    return drag_->start_position + (shell_.input.pointer_position().y - drag_->pressed_at.y);
}

std::optional<vec2> KineticScroll::let_go() {
    // Five samples of 0.02 s with 8 units in all make 80 units a second, too slow to coast.
    y_vel_ = std::abs(avg_y_vel()) < least_speed ? 0 : avg_y_vel();
    y_offset_ = dragged_position();
    const vec2 position = shell_.input.pointer_position();
    if (y_vel_ == 0 && glm::distance(position, drag_->pressed_at) < tap_slop) return position;
    return std::nullopt;
}

void KineticScroll::coast() {
    const auto dt = static_cast<float>(shell_.window.delta_time());
    y_offset_ += y_vel_ * dt;
    const float speed = std::abs(y_vel_) - decel_ * dt;
    // The speed falls linearly and ends at zero once it is 1 or less, so it never changes sign.
    y_vel_ = speed > 1 ? std::copysign(speed, y_vel_) : 0;
}

void KineticScroll::click(float speed) {
    if (speed <= least_speed) return;
    const double now = shell_.window.frame_time();
    // At 200 units a second a click is due every 0.1 s; above 400 the shortest interval holds.
    const double interval = std::max(shortest_click_interval, units_per_click / speed);
    if (position_ != last_scroll_y_ && now - last_scrollclick_t_ > interval) {
        shell_.sounds.play_scrollclick();
        last_scrollclick_t_ = now;
    }
    last_scroll_y_ = position_;
}

}  // namespace quorvel
