/*
 * Runs an X server for a test and moves its mouse through xdotool. The constructor blocks until
 * the server has printed its number, because each xdotool call needs the resulting variable. Drags
 * are scaled by the window's pixel and logical sizes, which therefore change together.
 */
#include "program/desktop.hpp"

#include <csignal>

#include <fmt/core.h>

namespace quorvel {

// The server picks a free display, and prints its number when it is ready.
Desktop::Desktop()
    : server_(
          {"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y)},
          logs_.path() / "server") {
    wait_for("the display", [this] {
        if (server_.has_ended()) throw std::runtime_error("cannot run Xvfb");
        for (const std::string& line : server_.lines())
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                variable_ = "DISPLAY=:" + line;
        return !variable_.empty();
    });
}

// Asked rather than killed, it removes its socket.
Desktop::~Desktop() { server_.stop(SIGTERM); }

void Desktop::drag(vec2 from, vec2 to) {
    std::vector<std::string> commands;
    for (const auto& [point, button] : {std::pair(from, "mousedown"), std::pair(to, "mouseup")}) {
        // Logical points start at the window's centre with y upwards, pixels at its top left. At
        // 400 by 711, (0, 50) becomes (200, 305.5), cut to (200, 305).
        const ivec2 pixel = window_ / 2.0F + vec2(point.x, -point.y) * window_ / logical_;
        commands.insert(commands.end(),
                        {"mousemove", std::to_string(pixel.x), std::to_string(pixel.y), button, "1"});
    }
    xdotool(commands);
}

void Desktop::resize_window(ivec2 pixels, vec2 logical) {
    // The window goes to the display's corner because drags use window pixels as display pixels.
    xdotool({"search", "--name", "^Quorvel$", "windowmove", "%1", "0", "0", "windowsize", "%1",
             std::to_string(pixels.x), std::to_string(pixels.y)});
    window_ = pixels;
    logical_ = logical;
}

void Desktop::xdotool(const std::vector<std::string>& commands) {
    std::vector<std::string> command{"env", variable_, "xdotool"};
    command.insert(command.end(), commands.begin(), commands.end());
    if (Process(command, logs_.path() / "xdotool").wait() != 0)
        throw std::runtime_error("cannot run xdotool");
}

}  // namespace quorvel
