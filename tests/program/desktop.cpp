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
    std::vector<std::string> command{"env", variable_, "xdotool"};
    for (const auto& [point, button] : {std::pair(from, "mousedown"), std::pair(to, "mouseup")}) {
        const ivec2 pixel = vec2(size) / 2.0F + vec2(point.x, -point.y);
        command.insert(command.end(),
                       {"mousemove", std::to_string(pixel.x), std::to_string(pixel.y), button, "1"});
    }
    if (Process(command, logs_.path() / "mouse").wait() != 0) throw std::runtime_error("cannot run xdotool");
}

}  // namespace quorvel
