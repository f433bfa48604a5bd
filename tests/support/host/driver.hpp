#pragma once

#include <functional>
#include <string>

#include "runtime/window.hpp"
#include "support/host/test_host.hpp"

namespace quorvel {

/// Works a window as a person would, on a clock that moves only when told. Points are in logical units, and
/// each gesture runs the frames it takes.
class Driver {
public:
    Driver(TestHost& host, Window& window) : host_(&host), window_(&window) {}

    double frame_length = 1.0 / 60;

    /// False once the window has been closed.
    bool frame();
    void wait(double seconds);

    /// Throws when the condition does not come to hold within `limit` seconds.
    void wait_until(const std::function<bool()>& condition, double limit = 20);

    /// Sends an event of the platform's own pointer, without running a frame.
    void send(PointerEvent::Kind kind, vec2 point);

    void press(vec2 point);
    void move_to(vec2 point);
    void release();
    void tap(vec2 point);

    /// Presses, moves and lets go.
    void drag(vec2 from, vec2 to);

    void press_key(Key key);

    /// The colour that the window shows at a point.
    vec3 color_at(vec2 point) const;

    /// With QUORVEL_SHOTS set to a folder, saves the window's picture there as <name>.png.
    void snapshot(const std::string& name) const;

private:
    TestHost* host_;
    Window* window_;
    vec2 pointer_{0};
};

}  // namespace quorvel
