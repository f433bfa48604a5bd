#pragma once

#include <functional>

#include "runtime/scene/text.hpp"
#include "runtime/scene/transforms.hpp"
#include "shell/shell.hpp"

namespace quorvel {

/// Sprites and fonts are made at twice the size they show at, to be sharp on a fine display.
inline constexpr float art_scale = 0.5F;

/// A pointer that travels this far between press and release has dragged, not tapped.
inline constexpr float tap_slop = 10;

/// A picture at its usual size, with its origin at `position`: a Translate over a Scale over the picture.
std::shared_ptr<Translate> place(vec2 position, NodePtr picture, float factor = art_scale);

/// The text at `factor`, or smaller if it would be wider than `max_width`.
std::shared_ptr<Scale> fit_text(const std::shared_ptr<Text>& text, float factor, float max_width);

/// A placed sprite that fires when a tap ends on it or near it. `invert` mirrors it.
std::shared_ptr<Translate> ui_sprite_button(const Input& input, const Sprite& sprite, vec2 position,
                                            Color color, std::function<void()> on_press, bool invert = false);

/// Where a screen's two corner buttons stand.
vec2 left_button_position(const Window& window);
vec2 right_button_position(const Window& window);

/// Two quick swells of a placed picture, to catch the eye.
Routine double_pulse(Scale& node, float peak);

}  // namespace quorvel
