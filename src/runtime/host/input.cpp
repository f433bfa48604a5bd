/*
 * Gathers pointer and key events between frames and turns them into one steady state per frame.
 * receive fills the queues, advance drains the pointer queue up to the first change of down_, and
 * hold_back rewinds that step.
 */
#include "runtime/host/input.hpp"

#include <utility>

namespace quorvel {

void Input::receive(const PointerEvent& event) {
    if (event.device == device_ && event.number == 1) waiting_.push_back(event);
}

void Input::advance(const Rect& bounds) {
    keys_ = std::exchange(waiting_keys_, {});

    position_before_ = position_;
    down_before_ = down_;
    taken_.clear();
    bool cancelled = false;
    // With a press and its release both waiting, the press ends this loop and the release stays
    // for the next frame.
    while (!waiting_.empty() && down_ == down_before_) {
        const PointerEvent event = waiting_.front();
        if (event.kind == PointerEvent::Cancel || (event.kind == PointerEvent::Press && down_)) {
            // A second press means that the first one's release went astray; it gets the next frame.
            if (event.kind == PointerEvent::Cancel) {
                taken_.push_back(event);
                waiting_.pop_front();
            }
            cancelled = std::exchange(down_, false);
            continue;
        }
        taken_.push_back(event);
        waiting_.pop_front();
        // Event positions grow downwards, logical ones upwards: with top 100, bottom 0 and y 0.25,
        // the result is 75.
        position_ = {bounds.left + event.position.x * bounds.width(),
                     bounds.top - event.position.y * bounds.height()};
        if (event.kind != PointerEvent::Move) down_ = event.kind == PointerEvent::Press;
    }
    pressed_ = down_ && !down_before_;
    released_ = down_before_ && !down_ && !cancelled;
    delta_ = position_ - position_before_;
}

void Input::hold_back() {
    waiting_.insert(waiting_.begin(), taken_.begin(), taken_.end());
    taken_.clear();
    position_ = position_before_;
    down_ = down_before_;
    pressed_ = released_ = false;
    delta_ = vec2(0);
}

}  // namespace quorvel
