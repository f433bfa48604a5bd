#pragma once

#include <string>
#include <vector>

#include "program/process.hpp"
#include "runtime/math.hpp"
#include "support/temp_folder.hpp"

namespace quorvel {

/// An X display that is exactly the size of the game's window, and a mouse on it. Points are in logical
/// units.
class Desktop {
public:
    Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    /// "DISPLAY=:7"
    const std::string& variable() const { return variable_; }

    void drag(vec2 from, vec2 to);
    void click(vec2 point) { drag(point, point); }

    /// Gives the game's window another size in pixels, which shows `logical` units across. Until then the
    /// window fills the display, a unit to a pixel.
    void resize_window(ivec2 pixels, vec2 logical);
    vec2 logical_size() const { return logical_; }

    static constexpr ivec2 size{400, 711};

private:
    void xdotool(const std::vector<std::string>& commands);

    TempFolder logs_;
    Process server_;
    std::string variable_;
    vec2 window_{size};
    vec2 logical_{size};
};

}  // namespace quorvel
