/*
 * Turns gestures into events queued on the host, then runs frames so that the window takes them
 * in. A frame moves the host's clock first and the window second, by the same length. send() alone
 * queues without a frame, which lets a caller choose when the event is seen.
 */
#include "support/host/driver.hpp"

#include <cstdlib>

#include "runtime/data/files.hpp"

namespace quorvel {

bool Driver::frame() {
    host_->pass_time(frame_length);
    return window_->frame(frame_length);
}

void Driver::wait(double seconds) {
    // Stopping at half a frame rounds to the nearest whole number of frames: 0.15 s at 1/60 runs
    // nine, whatever the rounding error.
    for (; seconds > frame_length / 2; seconds -= frame_length) frame();
}

void Driver::wait_until(const std::function<bool()>& condition, double limit) {
    for (; !condition(); limit -= frame_length) {
        if (limit <= 0) throw std::runtime_error("waited in vain");
        frame();
    }
}

void Driver::send(PointerEvent::Kind kind, vec2 point) {
    pointer_ = point;
    const Rect& bounds = window_->bounds();
    const bool touch = host_->platform() == Platform::Ios || host_->platform() == Platform::Android;
    // Logical y grows upwards but the event's grows downwards, so y is taken from the top. The top
    // left corner becomes (0, 0), the bottom right (1, 1).
    const glm::dvec2 from_top_left = glm::dvec2(point.x, bounds.top) - glm::dvec2(bounds.left, point.y);
    host_->events.emplace_back(PointerEvent{kind, touch ? PointerEvent::Touch : PointerEvent::Mouse, 1,
                                            from_top_left / glm::dvec2(bounds.size())});
}

void Driver::press(vec2 point) {
    send(PointerEvent::Press, point);
    frame();
}

void Driver::move_to(vec2 point) {
    send(PointerEvent::Move, point);
    frame();
}

void Driver::release() {
    // Lets go where the last event was sent.
    send(PointerEvent::Release, pointer_);
    frame();
}

void Driver::tap(vec2 point) {
    press(point);
    release();
}

void Driver::drag(vec2 from, vec2 to) {
    press(from);
    move_to(to);
    release();
}

void Driver::press_key(Key key) {
    host_->events.emplace_back(KeyEvent{key});
    frame();
}

vec3 Driver::color_at(vec2 point) const {
    const Image image = host_->screenshot();
    const PixelRect pixel = window_->shape().pixels_of(Rect::around(point, {0, 0}));
    const std::uint8_t* channels = image.pixel(pixel.x, pixel.y);
    return vec3(channels[0], channels[1], channels[2]) / 255.0F;
}

void Driver::snapshot(const std::string& name) const {
    if (const char* folder = std::getenv("QUORVEL_SHOTS"))
        write_file(std::filesystem::path(folder) / (name + ".png"), encode_png(host_->screenshot()));
}

}  // namespace quorvel
