#include "game/hints.hpp"

#include <utility>

#include "game/game_update.hpp"
#include "game/solution.hpp"
#include "runtime/scene/actions.hpp"
#include "view/colors.hpp"
#include "view/rounded_rect.hpp"

namespace quorvel {
namespace {

constexpr const char* hint_button_tag = "hint button";
constexpr vec2 tip_at{-20, -30};

constexpr vec2 popup_corner{175, 100};
constexpr Rect answer_band{-popup_corner.x, -popup_corner.y, popup_corner.x, -10};
constexpr double popup_time = 0.5;
constexpr float overlay_alpha = 0.4F;

void show_solution(GameState& gs, bool start_solution_playback) {
    create_solution_display(gs);
    create_solution_toggle(gs, start_solution_playback);
}

void use_hint(GameState& gs) {
    // A move still in flight must not be saved half made.
    if (!finish_animation(gs)) return;
    gs.shell.global_state.hint_levels.push_back(gs.state->puzzle_num.value());
    gs.find(hint_button_tag)->remove_from_parent();
    show_solution(gs, true);
    gs.shell.save_state();
}

std::shared_ptr<Translate> hint_popup(const Shell& shell) {
    const auto line = [&shell](const char* key, vec2 position, Color color) {
        return place(position, text_node(shell.font.regular32, shell.strings[key], color));
    };
    const vec2 half = popup_corner / 2.0F;
    return translate({0, 0}, group(rounded_rect(shell.sprites, -popup_corner, popup_corner, colors::ui_white),
                                   line("use_hint_confirm", {0, half.y}, black),
                                   line("hint_confirm_no", {-half.x, -half.y}, colors::ui_link),
                                   line("hint_confirm_yes", {half.x, -half.y}, colors::ui_link)));
}

Routine ask(GameState& gs, Node& dialog, Picture& overlay, Translate& popup) {
    const Input& input = gs.shell.input;
    const vec2 above_window = popup.position;
    co_await parallel(tween(overlay.color.a, overlay_alpha, popup_time),
                      tween(popup.position, vec2(0), popup_time, ease::windup_out));

    do {
        co_await next_frame();
    } while (!input.pointer_released() || !answer_band.strictly_contains(input.pointer_position()));
    if (input.pointer_position().x > 0) use_hint(gs);

    gs.shell.sounds.play_ui_pop();
    co_await parallel(tween(overlay.color.a, 0, popup_time),
                      tween(popup.position, above_window, popup_time, ease::windup));
    dialog.remove_from_parent();
    gs.running_ani = false;
}

void show_hint_confirm(GameState& gs) {
    gs.shell.sounds.play_ui_pop();
    gs.running_ani = true;
    const Rect& bounds = gs.shell.window.bounds();
    const auto overlay = rect_node(bounds, transparent(black));
    const auto popup = hint_popup(gs.shell);
    popup->position.y = bounds.top + popup_corner.y;
    const NodePtr dialog = gs.append(tagged("hint popup", group(overlay, popup)));
    dialog->run("ani", ask(gs, *dialog, *overlay, *popup));
}

Routine show_tip(GameState& gs, Node& button) {
    const auto text = text_node(gs.shell.font.regular32, gs.shell.strings["tutorial_hint"],
                                gs.palette.ui_transparent, Alignment{HAlign::Left});
    const NodePtr tip = button.append(place(tip_at, text));
    co_await tween(text->color, gs.palette.ui_opaque, 0.8);
    co_await delay(5);
    co_await tween(text->color, gs.palette.ui_transparent, 0.3);
    tip->remove_from_parent();
}

/// The further the player has come, the longer they are left to think.
double seconds_between_pulses(int pack_num) {
    if (pack_num <= 5) return 30;
    return pack_num <= 10 ? 60 : 120;
}

Routine draw_attention(GameState& gs, Node& button) {
    GlobalState& record = gs.shell.global_state;
    for (;;) {
        const bool tip_is_showing = button.find<Text>() != nullptr;
        co_await delay(tip_is_showing ? 1 : seconds_between_pulses(record.current_pack.pack_num));
        if (!std::exchange(record.has_shown_hint_tutorial, true)) button.run(show_tip(gs, button));
        co_await double_pulse(*button.find<Scale>(), 0.55F);
    }
}

void show_hint_button(GameState& gs) {
    const auto open_popup = [&gs] {
        if (!gs.running_ani) show_hint_confirm(gs);
    };
    const auto button =
        ui_sprite_button(gs.shell.input, gs.shell.sprites["hintbutton"],
                         left_button_position(gs.shell.window), gs.palette.ui_opaque, open_popup);
    button->run(draw_attention(gs, *button));
    gs.append(tagged(hint_button_tag, button));
}

}  // namespace

void offer_help(GameState& gs) {
    const GlobalState& record = gs.shell.global_state;
    if (record.current_pack.pack_num == 1) return;
    if (!record.on_newest_pack() || contains(record.hint_levels, gs.state->puzzle_num.value()))
        show_solution(gs, false);
    else if (gs.state->solution) show_hint_button(gs);
}

}  // namespace quorvel
