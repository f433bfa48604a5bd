#include "game/solution.hpp"

#include "game/game_update.hpp"
#include "runtime/scene/actions.hpp"

namespace quorvel {
namespace {

constexpr vec2 toggle_size{200, 100};
constexpr vec2 toggle_icon_at{50, -50};
constexpr vec2 toggle_label_at{70, -46};
constexpr float toggle_icon_scale = 0.45F;

const SolutionStep* step_on_show(const GameState& gs) {
    const auto& solution = gs.state->solution;
    if (!solution || !gs.solution_step || *gs.solution_step > std::ssize(*solution)) return nullptr;
    return &(*solution)[*gs.solution_step - 1];
}

class Hand final : public Node {
public:
    Hand(GameState& gs, std::optional<int> last_step)
        : gs_(gs),
          last_step_(last_step),
          sprite_(sprite_node(gs.shell.sprites["hand"], transparent(white))),
          fingertip_(append(place({0, 0}, sprite_))) {
        run(show_steps());
        run(every_frame([this] { keep_out_of_the_way(); }));
    }

private:
    Routine show_steps() {
        for (;;) {
            const SolutionStep* step = step_on_show(gs_);
            if (step && (!last_step_ || gs_.solution_step <= last_step_))
                co_await stroke(step->from(), step->to());
            co_await next_frame();
        }
    }

    Routine stroke(Tile from, Tile to) {
        stroking_ = true;
        fingertip_->position = gs_.view.layout.get_board_center(from);
        co_await tween(sprite_->color, white, 0.2);
        co_await tween(fingertip_->position, gs_.view.layout.get_board_center(to), 0.5, ease::cubic_out);
        co_await tween(sprite_->color, transparent(white), 0.2);
        co_await delay(0.1);
        stroking_ = false;
    }

    /// Once hidden it sits out the stroke, rather than reappear in the middle of it.
    void keep_out_of_the_way() {
        hidden = (hidden && stroking_) || gs_.view.animation || (gs_.drag && gs_.drag->target()) ||
                 gs_.running_ani;
    }

    GameState& gs_;
    std::optional<int> last_step_;
    std::shared_ptr<Picture> sprite_;
    std::shared_ptr<Translate> fingertip_;
    bool stroking_ = false;
};

class SolutionToggle final : public Node {
public:
    SolutionToggle(GameState& gs, bool playing)
        : gs_(gs),
          icon_(sprite_node(gs.shell.sprites["ui_play"], gs.palette.ui_opaque)),
          label_(text_node(gs.shell.font.regular32, "", gs.palette.ui_opaque, {HAlign::Left})) {
        const vec2 corner{gs.shell.window.bounds().left, gs.shell.window.safe().top};
        hit_area_ = {corner.x, corner.y - toggle_size.y, corner.x + toggle_size.x, corner.y};
        append(place(corner + toggle_icon_at, icon_, toggle_icon_scale));
        append(place(corner + toggle_label_at, label_));
        playing ? start_playback() : end_playback();
        run(every_frame([this] { update(); }));
    }

private:
    void update() {
        const Input& input = gs_.shell.input;
        if (input.pointer_pressed() && hit_area_.strictly_contains(input.pointer_position())) {
            playing_ ? end_playback() : start_playback();
            gs_.shell.sounds.play_ui_pop();
        } else if (playing_ && !gs_.solution_step) {
            end_playback();
        }
    }

    void start_playback() {
        if (!finish_animation(gs_)) return;
        if (!gs_.state->undo_stack.empty()) {
            undo_all(gs_.view);
            gs_.shell.sounds.play_undo(gs_);
            gs_.undo_button->fade_out();
            set_undo_pulse(gs_);
        }
        gs_.solution_step = 1;
        show_mode(true);
    }

    void end_playback() {
        gs_.solution_step.reset();
        show_mode(false);
    }

    void show_mode(bool playing) {
        playing_ = playing;
        show_sprite(*icon_, gs_.shell.sprites[playing ? "ui_stop" : "ui_play"]);
        label_->set_text(gs_.shell.strings[playing ? "end_solution" : "show_solution"]);
    }

    GameState& gs_;
    std::shared_ptr<Picture> icon_;
    std::shared_ptr<Text> label_;
    Rect hit_area_;
    bool playing_ = false;
};

}  // namespace

void create_solution_display(GameState& gs, std::optional<int> last_step) {
    gs.append(tagged("hand", std::make_shared<Hand>(gs, last_step)));
}

void create_solution_toggle(GameState& gs, bool start_solution_playback) {
    gs.append(tagged("solution toggle", std::make_shared<SolutionToggle>(gs, start_solution_playback)));
}

void track_solution(GameState& gs, const Move& played) {
    const SolutionStep* step = step_on_show(gs);
    const auto joins = [&](Tile a, Tile b) { return step->from() == a && step->to() == b; };
    if (step && (joins(played.from(), played.to()) || joins(played.to(), played.from()))) ++*gs.solution_step;
    else gs.solution_step.reset();
}

}  // namespace quorvel
