#pragma once

#include <deque>
#include <string>
#include <vector>

#include "runtime/host/events.hpp"

namespace quorvel {

/// The one pointer, in logical units, and the keys, as they stand in the current frame.
///
/// A frame holds at most one press or release, and the pointer then stands where that happened. When events
/// come faster than frames, as with a touchpad's tap, the rest wait their turn.
class Input {
public:
    /// The pointer is the left button of a mouse, or the first finger.
    explicit Input(PointerEvent::Device device) : device_(device) {}

    vec2 pointer_position() const { return position_; }
    vec2 pointer_delta() const { return delta_; }
    bool pointer_pressed() const { return pressed_; }
    bool pointer_released() const { return released_; }
    bool pointer_down() const { return down_; }

    bool key_pressed(Key key) const { return keys_.find(key) != std::string::npos; }

    void receive(const PointerEvent& event);
    void receive(const KeyEvent& event) { waiting_keys_ += event.key; }

    /// Begins a frame in a window whose logical edges are `bounds`.
    void advance(const Rect& bounds);

    /// Hands this frame's pointer events out again in the next frame, for a screen that is being replaced
    /// and so cannot take them now.
    void hold_back();

private:
    PointerEvent::Device device_;
    std::deque<PointerEvent> waiting_;
    std::vector<PointerEvent> taken_;  ///< This frame's, oldest first.
    // The pointer as this frame found it.
    vec2 position_before_{0};
    bool down_before_ = false;
    vec2 position_{0};
    vec2 delta_{0};
    bool pressed_ = false;
    bool released_ = false;
    bool down_ = false;
    std::string waiting_keys_;
    std::string keys_;
};

}  // namespace quorvel
