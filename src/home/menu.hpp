#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/shell.hpp"

namespace quorvel {

inline constexpr float row_height = 60;

struct MenuItem {
    std::function<std::string()> get_label;  ///< Asked again after every press.
    std::function<void()> onpress;
    Color color = black;
    std::function<bool()> is_checked;  ///< A row that has this has a tick box.
};

/// Rows that act on the press itself, the first with its top at `y`. A row with a tick box answers across its
/// width, any other only up to the end of its label. `x` moves the rows aside from the window's middle.
NodePtr create_submenu(Shell& shell, std::vector<MenuItem> items, float y, float spacing = row_height,
                       float x = 0);

/// Switches the sound effects, and saves.
MenuItem sound_row(Shell& shell, Color color);

/// Opens the privacy page, where the machine can.
MenuItem privacy_row(Shell& shell, std::string address, Color color);

/// A paused page that fills the window, ready to slide in. Its back button slides it off the screen that
/// `open_previous` shows.
NodePtr menu_page(Shell& shell, Color paper, Color ink, NodePtr content, std::function<void()> open_previous);

}  // namespace quorvel
