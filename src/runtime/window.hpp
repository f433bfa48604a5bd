#pragma once

#include "runtime/graphics/render_target.hpp"
#include "runtime/graphics/renderer.hpp"
#include "runtime/host/host.hpp"
#include "runtime/host/input.hpp"
#include "runtime/scene/node.hpp"

namespace quorvel {

/// The window's extent. Logical units have their origin at its centre, and y points up.
struct WindowShape {
    Rect bounds;  ///< Holds the settings' logical size, and is larger along one axis in a window of another
                  ///< shape.
    Rect safe;    ///< The part that nothing of the system's covers.
    ivec2 pixel_size{0};

    /// The pixels that a logical rectangle covers.
    PixelRect pixels_of(const Rect& area) const;

    bool operator==(const WindowShape&) const = default;
};

/// The program's one window, with its scene, its input and its clock.
class Window {
public:
    Window(Host& host, const DataFiles& files, const WindowSettings& settings);

    /// Takes in what happened, steps every action by `seconds` and, if the picture has changed, draws it.
    /// False once the window is closed.
    bool frame(double seconds);

    /// Hands the frames to the host's loop.
    void run();
    void close() { closed_ = true; }

    Node& scene() { return scene_; }
    const Input& input() const { return input_; }
    /// For a screen that is replaced before it could act on this frame's pointer: its successor gets it.
    void hold_back_input() { input_.hold_back(); }

    /// A screen that follows resizes keeps the shape it was built for, and compares.
    const WindowShape& shape() const { return shape_; }
    const Rect& bounds() const { return shape_.bounds; }
    const Rect& safe() const { return shape_.safe; }

    /// Seconds since the first frame, and since the one before this. A stall counts as a short frame.
    double frame_time() const { return frame_time_; }
    double delta_time() const { return delta_time_; }

    /// Draws a node off screen, over what the target holds. The node must bind the projection `P`.
    void render(const Node& node, RenderTarget& target, const mat4& view = mat4(1));

    Color clear_color = black;

private:
    void receive(const Event& event);
    void draw();

    Host& host_;
    vec2 logical_size_;
    WindowShape shape_;  // Opens the window, so it comes before everything that needs OpenGL.
    BuiltinPrograms programs_;
    Renderer renderer_;
    Input input_;
    Node scene_;
    double frame_time_ = 0;
    double delta_time_ = 0;
    bool closed_ = false;

    struct Frame {
        DrawList list;
        Color clear_color{0};
        ivec2 pixel_size{0};

        bool operator==(const Frame&) const = default;
    };
    Frame shown_;
    Frame next_;
    DrawList off_screen_;
};

/// An orthographic projection that shows exactly `area`.
mat4 flat_projection(const Rect& area);

}  // namespace quorvel
