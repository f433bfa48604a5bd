#pragma once

#include <algorithm>
#include <variant>

#include "runtime/math.hpp"

namespace quorvel {

struct PointerEvent {
    enum Kind { Move, Press, Release, Cancel };
    enum Device { Mouse, Touch };

    Kind kind = Move;  ///< Cancel: the press is over, but not by the player's choice, as when focus is lost.
    Device device = Mouse;
    int number = 1;          ///< 1 for the left button and for the first finger.
    glm::dvec2 position{0};  ///< (0, 0) at the window's top left, (1, 1) at its bottom right.
};

/// A point of the window as a share of its drawing surface, for `PointerEvent::position`: `point` counts in
/// the units of `window_size`, and the surface has `pixel_size`. A surface is rounded to whole pixels on each
/// axis apart, so one pixel ratio serves both: a pointer's travel then counts the same across as down.
inline glm::dvec2 share_of_surface(glm::dvec2 point, glm::ivec2 window_size, glm::ivec2 pixel_size) {
    const glm::dvec2 pixels = glm::max(pixel_size, 1);
    return point * (pixels.x / std::max(window_size.x, 1)) / pixels;
}

/// A letter key is its small letter.
using Key = char;
inline constexpr Key escape_key = '\x1b';
inline constexpr Key enter_key = '\r';

struct KeyEvent {
    Key key;
};

/// The window's picture was lost and must be drawn again.
struct ExposeEvent {};

struct QuitEvent {};

using Event = std::variant<PointerEvent, KeyEvent, ExposeEvent, QuitEvent>;

}  // namespace quorvel
