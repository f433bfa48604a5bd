/*
 * Fills the root scene with a flat backdrop and a centred grid of numbered cells. The pack number
 * seeds the choice of the grid's size. Each cell then carries an action of its own that polls the
 * shell's input every frame, so nothing else has to dispatch the presses.
 */
#include "dormant/menus/overworld.hpp"

#include <ostream>

#include "dormant/menus/backdrop.hpp"
#include "runtime/scene/actions.hpp"
#include "shell/widgets.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

constexpr float cell_size = 100;
constexpr float number_scale = 3 * art_scale;

/// Columns and rows, two or three of each.
ivec2 grid_size(int pack_num) {
    Random rand(pack_num);
    for (int n = 0; n < pack_num % 100; ++n) rand.real();
    const int rows = 1 + rand.integer(2);
    // Rows are drawn before columns; the other order would give packs other grids.
    const int columns = 1 + rand.integer(2);
    return {columns, rows};
}

NodePtr cell(const MenuKit& kit, vec2 center, int number) {
    const auto node = place(center, text_node(kit.default_face, std::to_string(number), black), number_scale);
    node->run(every_frame([&shell = kit.shell, square = Rect::around(center, vec2(cell_size)), number] {
        if (shell.input.pointer_released() && square.strictly_contains(shell.input.pointer_position()))
            shell.host.console() << "pressed " << number << '\n';
    }));
    return node;
}

}  // namespace

void show_overworld(const MenuKit& kit) {
    Shell& shell = kit.shell;
    const ivec2 size = grid_size(shell.global_state.current_pack.pack_num);
    // The middle of the top left cell, so that the grid is centred on the origin: 3 columns and 2
    // rows give (-100, 50).
    const vec2 first = vec2(1 - size.x, size.y - 1) * cell_size / 2.0F;
    const NodePtr grid = group(flat_backdrop(shell.window, colors::bg_color));
    for (int n = 0; n < size.x * size.y; ++n)
        grid->append(cell(kit, first + vec2(n % size.x, -(n / size.x)) * cell_size, n + 1));
    shell.root_scene.replace_children(grid);
}

}  // namespace quorvel
