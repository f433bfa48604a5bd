/*
 * Builds the screen on which a puzzle is played and makes it the root scene. One node owns the
 * puzzle's view and the buttons, and takes on further parts as the Play it was given asks for
 * them: a menu button, a caption, help. After that, a routine on the node calls game_update each
 * frame. The flag `running_ani` is shared between the slide-in and the menu button, which does
 * nothing while it is set.
 */
#include "game/game_state.hpp"

#include <nlohmann/json.hpp>

#include "game/game_update.hpp"
#include "game/hints.hpp"
#include "game/solution.hpp"
#include "runtime/scene/actions.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

constexpr double slide_in_time = 1;
constexpr double slow_fade = 0.8;

Routine slide_board_in(GameState& gs) {
    co_await tween(gs.view.board_node->position, vec2(0), slide_in_time, ease::cubic_in_out);
    // Reached only when the slide has ended, which lets the menu button work again.
    gs.running_ani = false;
}

// A daily puzzle numbered 12 gives "D-12". Otherwise the third and fourth characters of the name
// are used, "BA" for "AABA", and a name of two characters or fewer gives nothing.
std::string debug_name(const PuzzleState& state) {
    const Json& extra = state.extra.json();
    if (extra.contains("daily_num")) return "D-" + extra["daily_num"].dump();
    return state.name.size() > 2 ? state.name.substr(2, 2) : "";
}

void add_level_name(GameState& gs) {
    const Rect& bounds = gs.shell.window.bounds();
    gs.append(tagged("level name", place({bounds.right - 20, bounds.bottom + 20},
                                         text_node(gs.shell.font.italic32, debug_name(*gs.state),
                                                   colors::ui_black, {HAlign::Right}))));
}

void add_menu_button(GameState& gs) {
    const auto leave = [&gs] {
        if (!gs.running_ani && !gs.view.animation) gs.play.on_menu();
    };
    gs.append(tagged("menu button",
                     ui_sprite_button(gs.shell.input, gs.shell.sprites["ui_menu"],
                                      right_button_position(gs.shell.window), gs.palette.ui_opaque, leave)));
}

Routine show_from_step(GameState& gs, Text& text, int step) {
    // `shown` is the state last faded to. The loop waits while it agrees with the tutorial's step,
    // and fades in or out when it does not. A step that changes during a fade is noticed only
    // after it.
    for (bool shown = false;;) {
        if (shown == (gs.tutorial_step >= step)) {
            co_await next_frame();
            continue;
        }
        shown = !shown;
        co_await tween(text.color, shown ? gs.palette.ui_opaque : gs.palette.ui_transparent, slow_fade);
    }
}

void add_caption(GameState& gs, const TutorialText& caption) {
    // Starts transparent, as both ways of showing it fade it in.
    const auto text =
        text_node(gs.shell.font.regular32, gs.shell.strings[caption.string], gs.palette.ui_transparent);
    gs.append(tagged("caption", place({0, caption.y}, text)));
    if (caption.show_at_step) text->run(show_from_step(gs, *text, *caption.show_at_step));
    else text->run(series(delay(0.5), tween(text->color, gs.palette.ui_opaque, slow_fade)));

    if (caption.forced_steps) {
        gs.solution_step = 1;
        create_solution_display(gs, caption.forced_steps);
    }
}

void init_game_graphics(GameState& gs, bool no_ani) {
    gs.append(gs.view.board_node);
    if (!no_ani) {
        // The board begins one window's width to the right, and the slide takes it to 0.
        gs.view.board_node->position.x = gs.shell.window.bounds().width();
        // Set here and not in the routine, so that it holds for the rest of the setup, whenever
        // the routine first runs.
        gs.running_ani = true;
        gs.run(slide_board_in(gs));
    }
    gs.view.refresh_shadows();

    // Names are for the puzzles of the packs, which are all of mode "puzzle".
    if (gs.shell.global_state.show_debug_names && gs.state->mode == "puzzle") add_level_name(gs);
    if (gs.play.on_menu) add_menu_button(gs);
    gs.append(gs.undo_button);
    // A resumed puzzle may already have moves to take back.
    if (!gs.state->undo_stack.empty()) gs.undo_button->fade_in(slow_fade);
    if (gs.play.caption) add_caption(gs, *gs.play.caption);
    if (gs.play.recorded) offer_help(gs);
    set_undo_pulse(gs);
}

}  // namespace

// Several members are built from others: the view from the state, the palette from the view, the
// undo button from the palette. The class must declare them in that order. `puzzle` is empty once
// moved, hence `*state`.
GameState::GameState(Stage& game_stage, std::shared_ptr<PuzzleState> puzzle, Play handed)
    : stage(game_stage),
      shell(stage.shell),
      state(std::move(puzzle)),
      play(std::move(handed)),
      built_for(shell.window.shape()),
      view(stage, *state),
      palette(view.looks.palette),
      undo_button(std::make_shared<UndoButton>(shell, palette)),
      drag_sound(shell.sounds, *this) {}

void init_game(Stage& stage, std::shared_ptr<PuzzleState> state, Play play, bool no_ani) {
    stage.shadow_map.init_shadow_map();
    const auto screen = std::make_shared<GameState>(stage, std::move(state), std::move(play));
    // The frame routine below keeps this reference. A shared pointer in it would make the node own
    // itself and never be freed.
    GameState& gs = *screen;

    init_game_graphics(gs, no_ani);

    // Late, so that it follows the buttons, the toggle and the hand within each frame.
    gs.run_late(every_frame([&gs] { game_update(gs); }));
    gs.shell.root_scene.replace_children(screen);
}

}  // namespace quorvel
