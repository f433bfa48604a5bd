#include "game/undo_button.hpp"

#include "runtime/scene/actions.hpp"

namespace quorvel {
namespace {

constexpr float button_height = 50;
constexpr float zone_reach_above = 30;
constexpr float zone_half_width = 80;
constexpr float tip_above = 50;

Routine pulse(Scale& button) {
    for (;;) {
        co_await delay(1);
        co_await double_pulse(button, 0.6F);
    }
}

Routine fade_away(Node& tip, Color to) {
    co_await tween(tip.find<Text>()->color, to, UndoButton::quick_fade);
    tip.remove_from_parent();
}

}  // namespace

UndoButton::UndoButton(Shell& shell, const PackColors& palette) : shell_(shell), palette_(palette) {
    const float bottom = shell.window.safe().bottom;
    const float undo_y = bottom + button_height;
    button_ = append(place({0, undo_y}, sprite_node(shell.sprites["ui_undo"], palette.ui_transparent)));
    zone_ = {-zone_half_width, bottom, zone_half_width, undo_y + zone_reach_above};
}

void UndoButton::fade(Color color, double seconds) {
    button_->run("undo", tween(button_->find<Picture>()->color, color, seconds));
}

void UndoButton::start_pulse() { button_->run("pulse", pulse(*button_->find<Scale>())); }

void UndoButton::show_tip() {
    const auto text =
        text_node(shell_.font.regular32, shell_.strings["tutorial_undo"], palette_.ui_transparent);
    tip_ = append(tagged("undo tip", place(button_->position + vec2(0, tip_above), text)));
    tip_->run("fade", series(delay(0.5), tween(text->color, palette_.ui_opaque, 0.8)));
}

void UndoButton::calm() {
    button_->cancel("pulse");
    button_->find<Scale>()->scale = vec3(art_scale);
    if (tip_) tip_->run("fade", fade_away(*tip_, palette_.ui_transparent));
    tip_.reset();
}

}  // namespace quorvel
