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

/// Sixteen plain squares, to see whether a display dithers them. They take the colours up each column, from
/// the left; a square that is left without one is transparent.
void show_dither_trial(Shell& shell, const std::vector<Color>& numbered_colors);
WindowSettings dither_window(Platform platform, std::vector<std::string>& args);

}  // namespace quorvel
