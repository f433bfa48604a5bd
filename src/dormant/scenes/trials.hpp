#pragma once

#include <string>
#include <vector>

#include "view/stage.hpp"

// Small scenes that each try out one look.

namespace quorvel {

/// An accordion with a page of every kind. Whatever is chosen in it is printed.
void show_accordion_trial(Shell& shell);

/// One level, framed as its thumbnail would be.
void show_thumbnail_trial(Stage& stage);

/// The flat background.
void show_bg_trial(Shell& shell);

/// The sixteen tile colours as plain squares, to see whether a display dithers them.
void show_dither_trial(Shell& shell);
WindowSettings dither_window(Platform platform, std::vector<std::string>& args);

}  // namespace quorvel
