#pragma once

#include <string>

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

    static constexpr ivec2 size{400, 711};

private:
    TempFolder logs_;
    Process server_;
    std::string variable_;
};

}  // namespace quorvel
