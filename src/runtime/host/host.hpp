#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/sound.hpp"
#include "runtime/data/storage.hpp"
#include "runtime/host/events.hpp"
#include "runtime/host/services.hpp"

namespace quorvel {

enum class Platform { Desktop, Web, Ios, Android };

struct WindowSettings {
    std::string title;
    vec2 logical_size{0};   ///< The area that is always in view, in the units that scenes are laid out in.
    vec2 physical_size{0};  ///< The window's size at first, in the system's points.
    bool fullscreen = false;
    int samples = 0;  ///< For multisampling; a wish, not a need.
};

/// The window's drawing surface as it is right now.
struct Surface {
    ivec2 pixel_size{1};

    /// Pixels along each edge that a notch or a system bar may cover.
    struct Insets {
        int left = 0, bottom = 0, right = 0, top = 0;
    } insets;

    bool visible = true;
};

/// All that differs from one kind of machine to another.
class Host {
public:
    virtual ~Host() = default;

    virtual Platform platform() const = 0;

    /// As a locale name such as "de_AT" or "zh-Hant-TW".
    virtual std::string system_locale() const = 0;

    /// Seconds since 1970.
    virtual std::int64_t wall_clock() const = 0;

    virtual std::ostream& console() = 0;
    virtual StateStorage& storage() = 0;

    /// Nothing when the machine cannot make a sound.
    virtual AudioDevice* audio() = 0;

    virtual const Services& services() const = 0;

    /// Opens the one window, with a depth buffer, and makes its OpenGL ES 2 context current for the rest of
    /// the host's life. Throws with a line for the user when it cannot.
    virtual void open_window(const WindowSettings& settings) = 0;
    virtual Surface surface() const = 0;

    /// What happened since the last call, oldest first.
    virtual std::vector<Event> poll_events() = 0;

    /// Shows what was drawn. A frame that draws nothing does not call this, and the last picture stays.
    virtual void present() = 0;

    /// Calls `frame` at the display's pace with the seconds since its last call, until it returns false.
    /// A browser keeps the loop to itself: there this returns at once, and the frames follow.
    virtual void run(const std::function<bool(double)>& frame) = 0;
};

}  // namespace quorvel
