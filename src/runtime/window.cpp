/*
 * Runs the window's frame: events, shape, input, actions and then drawing, in that order. Drawing
 * builds a complete description of the picture and compares it with the one last shown, so an
 * unchanged scene is neither rendered nor presented. Logical units are fitted to the pixels anew
 * each frame, which is how resizes reach the scene.
 */
#include "runtime/window.hpp"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

namespace quorvel {
namespace {

// Seconds. A longer stall is cut to this, so that actions don't leap ahead.
constexpr double longest_frame = 0.1;

WindowShape shape_of(const Surface& surface, vec2 logical_size) {
    // At least one pixel each way, or an empty surface would divide by zero below.
    const ivec2 pixel_size = glm::max(surface.pixel_size, 1);
    const vec2 pixels = pixel_size;
    // The larger ratio lets the whole logical size fit. For 400 by 800 units in 1000 by 1000
    // pixels it is max(0.4, 0.8) = 0.8, which makes the bounds 800 by 800.
    const float unit = std::max(logical_size.x / pixels.x, logical_size.y / pixels.y);
    const Rect bounds = Rect::around({0, 0}, glm::max(pixels * unit, logical_size));
    const auto units = [unit](int inset) { return static_cast<float>(inset) * unit; };
    const Surface::Insets& insets = surface.insets;
    return {bounds,
            {bounds.left + units(insets.left), bounds.bottom + units(insets.bottom),
             bounds.right - units(insets.right), bounds.top - units(insets.top)},
            pixel_size};
}

WindowShape open_window(Host& host, const WindowSettings& settings) {
    host.open_window(settings);
    return shape_of(host.surface(), settings.logical_size);
}

PointerEvent::Device pointer_device(Platform platform) {
    return platform == Platform::Ios || platform == Platform::Android ? PointerEvent::Touch
                                                                      : PointerEvent::Mouse;
}

}  // namespace

PixelRect WindowShape::pixels_of(const Rect& area) const {
    const auto pixel = [this](vec2 point) {
        return ivec2(
            glm::round((point - vec2(bounds.left, bounds.bottom)) / bounds.size() * vec2(pixel_size)));
    };
    // Both corners are rounded and the size is their difference, so rectangles that share an edge
    // meet without a gap.
    const ivec2 low = pixel({area.left, area.bottom});
    const ivec2 high = pixel({area.right, area.top});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Window::Window(Host& host, const DataFiles& files, const WindowSettings& settings)
    : host_(host),
      logical_size_(settings.logical_size),
      shape_(open_window(host, settings)),
      programs_(files),
      input_(pointer_device(host.platform())) {}

bool Window::frame(double seconds) {
    delta_time_ = std::clamp(seconds, 0.0, longest_frame);
    frame_time_ += delta_time_;

    for (const Event& event : host_.poll_events()) receive(event);
    const Surface surface = host_.surface();
    // Comes before the input advances, which needs the current bounds, and before the actions,
    // which may read the shape.
    shape_ = shape_of(surface, logical_size_);
    input_.advance(shape_.bounds);

    scene_.step_actions(delta_time_);
    if (surface.visible) draw();
    return !closed_;
}

void Window::run() {
    host_.run([this](double seconds) { return frame(seconds); });
}

// An expose resets the shown frame to a pixel size of zero, which no new frame has, so the next
// drawing can't be skipped. Whatever is neither pointer, key nor expose closes the window.
void Window::receive(const Event& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) input_.receive(*pointer);
    else if (const auto* key = std::get_if<KeyEvent>(&event)) input_.receive(*key);
    else if (std::holds_alternative<ExposeEvent>(event)) shown_ = {};
    else close();
}

void Window::draw() {
    const Uniform projection{"P", flat_projection(shape_.bounds)};
    const UniformScope scope{{&projection, 1}};
    next_.list.clear();
    next_.clear_color = clear_color;
    next_.pixel_size = shape_.pixel_size;
    scene_.draw(next_.list, {.programs = &programs_, .scope = &scope});
    if (next_ == shown_) return;

    // From here `shown_` is the new frame, and `next_` holds the old one until the next drawing
    // overwrites it.
    std::swap(next_, shown_);
    clear_window(clear_color);
    renderer_.draw(shown_.list, shown_.pixel_size);
    host_.present();
}

void Window::render(const Node& node, RenderTarget& target, const mat4& view) {
    node.draw(off_screen_, {.programs = &programs_, .model_view = view});
    target.begin_drawing();
    renderer_.draw(off_screen_, target.size());
    // Nodes add to the list, so it must be empty again before the next render.
    off_screen_.clear();
}

mat4 flat_projection(const Rect& area) { return glm::ortho(area.left, area.right, area.bottom, area.top); }

}  // namespace quorvel
