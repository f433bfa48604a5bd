#pragma once

#include <functional>

#include "shell/shell.hpp"

// How one screen gives way to another.

namespace quorvel {

enum class SlideFrom { Right, Left };

/// Slides `screen` in over the screen on view, which is paused meanwhile and then dropped. A screen that is
/// handed in paused wakes when it has arrived.
void slide_in(Shell& shell, const NodePtr& screen, std::function<void()> arrived = {},
              SlideFrom side = SlideFrom::Right);

enum class Uncovered { Runs, Waits };

/// Pauses `screen`, lets `open_next` show another in its place, and slides it off that one to the right.
void slide_away(Shell& shell, Node& screen, const std::function<void()>& open_next, Uncovered next_screen);

}  // namespace quorvel
