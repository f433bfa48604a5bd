#include "game/game_update.hpp"

#include <algorithm>
#include <utility>

#include "board/matches.hpp"
#include "board/undo.hpp"
#include "game/solution.hpp"

namespace quorvel {
namespace {

/// The pointer's travel that turns two tiles all the way over.
constexpr float move_length = 70;

void save(GameState& gs) {
    if (gs.play.recorded) gs.shell.save_state();
}

void end_move(GameState& gs) {
    if (gs.is_clear) return gs.play.on_cleared(*gs.state);
    // Only mode "puzzle" keeps a history, and a draft being play-tested may be of another.
    if (!gs.state->undo_stack.empty()) gs.undo_button->fade_in(UndoButton::quick_fade);
    set_undo_pulse(gs);
    save(gs);
}

void apply_move(GameState& gs, const PendingMove& move) {
    push_undo_step(*gs.state, move.move, move.pending_matches);
    swap_tiles(gs.view, move.swap_pairs);
    track_solution(gs, move.move);
    gs.is_clear = resolve_matches(gs.view, move.pending_matches, [&gs] { end_move(gs); });
    if (gs.is_clear) gs.undo_button->fade_to_white();
    gs.shell.sounds.play_disappear(gs);
}

void commit(GameState& gs, const PendingMove& move, float amount) {
    ++gs.tutorial_step;
    gs.view.animation =
        BoardAnimation{turn_tiles(gs.view, move, amount, 1), [&gs, move] { apply_move(gs, move); }};
}

void turn_back(GameState& gs, const PendingMove& move, float amount) {
    if (amount > 0) gs.shell.sounds.start_auto_unwind(gs);
    gs.view.animation =
        BoardAnimation{turn_tiles(gs.view, move, amount, 0), [&gs] { Sounds::stop_wind_audio(gs); }};
}

void follow_pointer(GameState& gs) {
    const bool had_target = gs.drag->target().has_value();
    gs.drag->follow(gs.view, gs.shell.input.pointer_position());
    const std::optional<PendingMove>& target = gs.drag->target();
    if (!had_target && target && !target->swap_pairs)
        gs.run(highlight_fixed(gs.view, target->move, [&gs] { return gs.drag.has_value(); }));
}

/// Only a release that the screen was ready for can make a move; a drag that ends otherwise turns back.
void end_drag(GameState& gs) {
    TileDrag drag = *std::exchange(gs.drag, std::nullopt);
    const bool released = gs.shell.input.pointer_released() && !gs.running_ani;
    const bool match_has_sounded = drag.move_amt() == 1;
    // A quick swipe can end in the very frame that brings most of its travel.
    if (released) drag.follow(gs.view, gs.shell.input.pointer_position());

    const std::optional<PendingMove>& move = drag.target();
    if (!move || !move->swap_pairs) return;
    if (released && drag.move_amt() >= commit_amount && !move->pending_matches.empty()) {
        if (!match_has_sounded) gs.shell.sounds.play_matched(gs);
        commit(gs, *move, drag.move_amt());
    } else {
        turn_back(gs, *move, drag.move_amt());
    }
}

void maybe_do_undo(GameState& gs) {
    if (gs.state->undo_stack.empty()) return;
    if (gs.solution_step > 1) --*gs.solution_step;
    gs.tutorial_step = std::max(1, gs.tutorial_step - 1);
    undo(gs.view);
    gs.shell.sounds.play_undo(gs);
    if (gs.state->undo_stack.empty()) gs.undo_button->fade_out();
    save(gs);
    set_undo_pulse(gs);
    if (gs.play.recorded) gs.shell.global_state.has_shown_undo_tutorial = true;
}

void press(GameState& gs) {
    const vec2 point = gs.shell.input.pointer_position();
    const Rect& zone = gs.undo_button->zone();
    if (point.y > zone.top) {
        const std::optional<Tile> tile = gs.view.layout.get_rowcol(point);
        if (tile && !gs.view.animation && !tile_is_empty(*gs.state, tile->row, tile->col))
            gs.drag.emplace(*tile, point, move_length);
    } else if (point.y > zone.bottom && point.x > zone.left && point.x < zone.right) {
        if (finish_animation(gs)) maybe_do_undo(gs);
    }
}

}  // namespace

void game_update(GameState& gs) {
    if (gs.built_for != gs.shell.window.shape() && !gs.is_clear) {
        if (finish_animation(gs)) {
            gs.shell.window.hold_back_input();
            init_game(gs.stage, gs.state, gs.play, true);
        }
        return;
    }

    const Input& input = gs.shell.input;
    const double dt = gs.shell.window.delta_time();
    if (gs.drag && !input.pointer_down()) end_drag(gs);
    else if (input.pointer_pressed() && !gs.is_clear && !gs.running_ani) press(gs);
    else if (gs.drag && !gs.running_ani) follow_pointer(gs);
    else gs.view.step_animation(dt);

    // Once the screen has been left, the shadow map belongs to the next board.
    if (gs.is_clear && !gs.view.animation) return;
    gs.view.refresh_shadows();
    gs.drag_sound.update_game_audio(gs.drag, dt);
}

bool finish_animation(GameState& gs) {
    gs.view.finish_animation();
    return !gs.is_clear;
}

void set_undo_pulse(GameState& gs) {
    if (!state_obviously_impossible(*gs.state)) return gs.undo_button->calm();
    gs.undo_button->start_pulse();
    if (gs.play.recorded && !std::exchange(gs.shell.global_state.has_shown_undo_tutorial, true))
        gs.undo_button->show_tip();
}

}  // namespace quorvel
