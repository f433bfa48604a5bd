/*
 * Runs the level editor: the Editor holds the draft, the author's choices and the store, and puts
 * a Screen at the root that turns pointer input into edits. A press on a tile starts a drag, which
 * ends either as a swap, entered only once its animation lands, or as a tap for the current tool.
 * Both then redraw the canvas and save the draft. A resize replaces the Screen, so whatever must
 * survive that lives in the Editor.
 */
#include "tools/editor/editor.hpp"

#include <utility>

#include "game/game.hpp"
#include "generator/trim.hpp"
#include "runtime/scene/actions.hpp"
#include "shell/widgets.hpp"
#include "tools/editor/canvas.hpp"
#include "view/tile_drag.hpp"

namespace quorvel {
namespace {

constexpr vec2 window_size{1000, 750};
constexpr Color desk_color{0.1F, 0.1F, 0.1F, 1};
constexpr Color name_color{0, 1, 1, 1};
constexpr vec2 name_position{-380, 220};

/// The pointer's travel that turns two tiles all the way over.
constexpr float move_length = 100;

/// False when there was nothing for the tool to do.
bool use_tool(Draft& draft, Tile tile, const Choices& choices) {
    switch (choices.tool) {
        case Tool::Delete: return draft.erase_ring(tile);
        case Tool::Place: draft.place_ring(tile, choices.code()); break;
        // Each side becomes its own history item, so taking back this tap needs one undo per side.
        case Tool::AllEdges:
            for (const Side side : all_sides) draft.set_edge(tile, side, choices.code());
            break;
        // The one-side tools share the values of Side, so EdgeRight casts straight to Right. A
        // tool inserted ahead of them in the enum would break this.
        default: draft.set_edge(tile, static_cast<Side>(choices.tool), choices.code());
    }
    return true;
}

}  // namespace

/// One level in a window of one shape.
class Editor::Screen final : public Node {
public:
    explicit Screen(Editor& editor)
        : editor_(editor),
          shell_(editor.stage_.shell),
          built_for_(shell_.window.shape()),
          draft_(editor.draft_),
          canvas_(editor.stage_, draft_->state) {
        const Commands commands{.new_puzzle = at_rest([&editor] { editor.new_puzzle(); }),
                                .undo = at_rest([this] { undo(); }),
                                .play = at_rest([&editor] { editor.play(); }),
                                .transform = at_rest([this] { transform_colors(); })};
        append(rect_node(shell_.window.bounds(), desk_color));
        append(canvas_.node);
        append(editor_controls(shell_, editor.editor_sprites_, editor.choices_, commands));
        append(place(name_position, text_node(editor.default_face_, draft_->state.name, name_color,
                                              {HAlign::Left, VAlign::Top})));
        run(every_frame([this] { editor_update(); }));
    }

private:
    /// A command comes after the swap whose tiles are still turning, so it completes that first.
    std::function<void()> at_rest(std::function<void()> command) {
        // Landing a committed swap enters it in the history and saves it before the command runs:
        // undo then takes back that very swap, and play gets the board with it made.
        return [this, then = std::move(command)] {
            canvas_.view.finish_animation();
            then();
        };
    }

    // One branch runs per frame, the first that applies. A press made while tiles turn is
    // therefore ignored, and closing or rebuilding lands a pending swap first, so that it is
    // saved.
    void editor_update() {
        const Input& input = shell_.input;
        BoardView& view = canvas_.view;
        if (input.key_pressed(escape_key)) {
            view.finish_animation();
            shell_.window.close();
        } else if (built_for_ != shell_.window.shape()) {
            view.finish_animation();
            // Not continue_editing, which would also reset the author's choices.
            editor_.init_puzzle();
        } else if (view.animation) {
            view.step_animation(shell_.window.delta_time());
        } else if (input.pointer_pressed()) {
            if (const std::optional<Tile> tile = view.layout.get_rowcol(input.pointer_position()))
                drag_.emplace(*tile, input.pointer_position(), move_length, TileDrag::IgnoreMatches);
        } else if (drag_) {
            drag_->follow(view, input.pointer_position());
            if (!input.pointer_down()) end_drag(*std::exchange(drag_, std::nullopt));
        }
    }

    /// A drag that found no target is a tap. One that was cut short, not released, makes no edit.
    void end_drag(const TileDrag& drag) {
        const bool released = shell_.input.pointer_released();
        if (const std::optional<PendingMove>& target = drag.target()) {
            const bool commits = released && drag.move_amt() >= commit_amount;
            // The move is copied, because the drag is gone by the time the animation lands.
            const auto land = [this, commits, move = target->move] {
                if (!commits) return canvas_.refresh();
                draft_->swap_tiles(move);
                show_and_save();
            };
            // Goes on from where the drag left the tiles: one cut short at 0.3 turns from 0.3 back
            // to 0, while one that commits turns on to 1.
            canvas_.view.animation =
                BoardAnimation{turn_tiles(canvas_.view, *target, drag.move_amt(), commits ? 1 : 0), land};
        } else if (released && use_tool(*draft_, drag.tile(), editor_.choices_)) {
            show_and_save();
        }
    }

    void undo() {
        if (draft_->undo()) show_and_save();
    }

    void transform_colors() {
        draft_->transform_colors(editor_.choices_.from_color, editor_.choices_.to_color);
        show_and_save();
    }

    void show_and_save() {
        canvas_.refresh();
        editor_.store_.save(*draft_);
    }

    Editor& editor_;
    Shell& shell_;
    const WindowShape built_for_;
    // Declared ahead of canvas_, which is built from its state. As a share of its own, it keeps
    // that state alive when new_puzzle gives the editor another draft.
    const std::shared_ptr<Draft> draft_;
    Canvas canvas_;
    std::optional<TileDrag> drag_;
};

WindowSettings editor_window(Platform platform, std::vector<std::string>& args) {
    WindowSettings settings = game_window(platform, args);
    settings.title += " level editor";
    settings.logical_size = settings.physical_size = window_size;
    return settings;
}

Editor::Editor(Stage& stage, StateStorage& storage, const std::optional<std::string>& name)
    : stage_(stage),
      editor_sprites_(stage.shell.files, "editor_sprites"),
      default_face_(load_default_face(stage.shell.files)),
      store_(storage, stage.shell.files) {
    if (const std::optional<std::string> wanted = name ? name : store_.last_open()) {
        // Opening saves nothing, so the level becomes the store's last open one only with its
        // first saved edit.
        draft_ = std::make_shared<Draft>(store_.load_puzzle(*wanted));
        continue_editing();
    } else {
        new_puzzle();
    }
}

void Editor::new_puzzle() {
    draft_ = std::make_shared<Draft>(blank_draft(store_.next_name()));
    store_.save(*draft_);
    continue_editing();
}

void Editor::play() {
    // Trims a copy, so the draft keeps its cells and history. A board that is clear after trimming
    // is not played.
    PuzzleState trimmed = draft_->state;
    trim_level(trimmed);
    if (!is_board_clear(trimmed)) test_puzzle(stage_, std::move(trimmed), [this] { continue_editing(); });
}

void Editor::continue_editing() {
    choices_ = {};
    init_puzzle();
}

void Editor::init_puzzle() {
    stage_.shadow_map.init_shadow_map();
    stage_.shell.root_scene.replace_children(std::make_shared<Screen>(*this));
}

}  // namespace quorvel
