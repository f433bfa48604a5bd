/*
 * Joins a puzzle and its view in one node, adjusts it for scenes that move it in space, and
 * installs a finished scene in the window.
 */
#include "dormant/scenes/shown_board.hpp"

#include "board/level_file.hpp"
#include "runtime/scene/actions.hpp"

namespace quorvel {

// The view is built on the member `state`, which must therefore stay declared before it.
ShownBoard::ShownBoard(Stage& stage, PuzzleState puzzle) : state(std::move(puzzle)), view(stage, state) {
    stage.shadow_map.clear_shadow_map();
    append(view.board_node);
}

void ShownBoard::set_free() {
    view.backdrop->hidden = true;
    view.board_translate->z = 0;
}

void ShownBoard::keep_solid(const DataFiles& files) {
    const std::vector<std::string> switches{"SHADOWS", "DIFFUSE", "MIRROR", "SOLID"};
    // The board keeps the program, as the view receives only a pointer.
    view.board_prog->changes.program = &solid_program_.emplace(files, "tile", switches);
}

std::shared_ptr<ShownBoard> load_puzzle(Stage& stage, std::string_view level_name) {
    return std::make_shared<ShownBoard>(stage, load_level(stage.shell.files, level_name));
}

void present_scene(Shell& shell, NodePtr scene) {
    // Must come first, since `scene` is moved away below.
    scene->run(every_frame([&shell] {
        if (shell.input.key_pressed(escape_key)) shell.window.close();
    }));
    shell.root_scene.replace_children(std::move(scene));
}

}  // namespace quorvel
