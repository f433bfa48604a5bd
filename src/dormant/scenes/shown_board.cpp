#include "dormant/scenes/shown_board.hpp"

#include "board/level_file.hpp"
#include "runtime/scene/actions.hpp"
#include "view/colors.hpp"

namespace quorvel {

ShownBoard::ShownBoard(Stage& stage, PuzzleState puzzle) : state(std::move(puzzle)), view(stage, state) {
    stage.shadow_map.clear_shadow_map();
    append(view.board_node);
}

void ShownBoard::set_free(std::shared_ptr<const Program> solid) {
    program_ = std::move(solid);
    view.board_prog->changes.program = program_.get();
    view.backdrop->hidden = true;
    view.board_translate->z = 0;
}

std::shared_ptr<ShownBoard> load_puzzle(Stage& stage, std::string_view level_name) {
    return std::make_shared<ShownBoard>(stage, load_level(stage.shell.files, level_name));
}

std::shared_ptr<const Program> solid_rings(const Stage& stage) {
    const std::vector<std::string> switches{"SHADOWS", "DIFFUSE", "MIRROR", "SOLID"};
    return std::make_shared<Program>(stage.shell.files, "tile", switches);
}

void present_scene(Shell& shell, NodePtr scene) {
    scene->run(every_frame([&shell] {
        if (shell.input.key_pressed(escape_key)) shell.window.close();
    }));
    shell.window.clear_color = opaque(colors::bg_color);
    shell.root_scene.replace_children(std::move(scene));
}

}  // namespace quorvel
