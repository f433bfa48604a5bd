/*
 * Builds the small interface pieces that screens share: placed and fitted pictures, tappable
 * sprites, corner positions and a pulse. A button is a placed sprite that carries a watch_for_taps
 * routine, which polls the pointer once per frame.
 */
#include "shell/widgets.hpp"

#include "runtime/scene/actions.hpp"

namespace quorvel {
namespace {

constexpr float button_inset = 50;
constexpr float button_margin = 30;

/// A finger lands below the point it aims at.
constexpr float button_extra_below = 10;

Routine watch_for_taps(const Input& input, Rect hit_box, std::function<void()> on_press) {
    std::optional<vec2> pressed_at;
    for (;;) {
        const vec2 position = input.pointer_position();
        if (input.pointer_pressed()) pressed_at = position;
        // A release counts only after a press seen here, and one press serves one release. The
        // press may fall outside the hit box, as only the release is tested against it.
        if (input.pointer_released() && pressed_at) {
            const bool tapped = glm::distance(position, *pressed_at) < tap_slop;
            pressed_at.reset();
            if (tapped && hit_box.contains(position)) on_press();
        }
        co_await next_frame();
    }
}

}  // namespace

std::shared_ptr<Translate> place(vec2 position, NodePtr picture, float factor) {
    return translate(position, scale(factor, std::move(picture)));
}

std::shared_ptr<Scale> fit_text(const std::shared_ptr<Text>& text, float factor, float max_width) {
    // A width of 400 at 0.5 shows as 200; with a max_width of 150 the scale becomes 150 / 400 =
    // 0.375.
    return scale(text->width() * factor > max_width ? max_width / text->width() : factor, text);
}

std::shared_ptr<Translate> ui_sprite_button(const Input& input, const Sprite& sprite, vec2 position,
                                            Color color, std::function<void()> on_press, bool invert) {
    auto button = place(position, sprite_node(sprite, color));
    if (invert) button->find<Scale>()->scale.x *= -1;
    // A sprite 80 wide shows at 40 and gets a box 100 wide, 30 more on either side.
    Rect hit_box = Rect::around(position, sprite.size * art_scale + 2 * button_margin);
    hit_box.bottom -= button_extra_below;
    button->run(watch_for_taps(input, hit_box, std::move(on_press)));
    return button;
}

vec2 left_button_position(const Window& window) {
    return {window.safe().left + button_inset, window.safe().top - button_inset};
}

vec2 right_button_position(const Window& window) {
    return {window.safe().right - button_inset, window.safe().top - button_inset};
}

// Expects a node at art_scale and not mirrored, since each swell ends by setting all axes to that.
Routine double_pulse(Scale& node, float peak) {
    for (int swell = 0; swell < 2; ++swell) {
        co_await tween(node.scale, vec3(peak), 0.1);
        co_await tween(node.scale, vec3(art_scale), 0.1);
    }
}

}  // namespace quorvel
