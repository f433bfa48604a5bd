/*
 * Assembles small scenes and makes each the content of the window. The accordion and the squares
 * are nodes of their own, which keep what their children go on using: a menu kit in one, a shader
 * program in the other. The remaining two show a loaded level and a generated background. What is
 * chosen in the accordion only goes to the host's console, so no game has to stand behind it.
 */
#include "dormant/scenes/trials.hpp"

#include <ostream>

#include "board/level_file.hpp"
#include "dormant/menus/accordion.hpp"
#include "dormant/menus/fast_thumbnails.hpp"
#include "dormant/menus/level_select.hpp"
#include "dormant/scenes/backgrounds.hpp"
#include "dormant/scenes/shown_board.hpp"
#include "runtime/scene/drawing.hpp"
#include "view/colors.hpp"
#include "view/thumbnails.hpp"

namespace quorvel {
namespace {

using colors::tile_color;

class AccordionTrial final : public Node {
public:
    explicit AccordionTrial(Shell& shell) : kit_(shell) {
        const MenuItem todo{[] { return "TODO"; }, {}, opaque(tile_color(9))};
        // Several of the callbacks handed over keep `this`, so they may be called only while this
        // node exists. The accordion is its child.
        append(create_accordian(
            kit_,
            {{"Resume", tile_color(6), {}, printing("resume")},
             {"Puzzles", tile_color(11) * 0.9F, [this](const Rect& page) { return level_grid(page); }},
             {"Daily", tile_color(10),
              page_of({row("Start", 7, "new daily"), row("Continue", 2, "continue daily")})},
             {"Infinite", tile_color(5),
              page_of({row("Start", 12, "new inf"), row("Continue", 3, "continue inf")})},
             {"Settings", tile_color(4), page_of({todo})}},
            2));
    }

private:
    void print(const std::string& line) const { kit_.shell.host.console() << line << '\n'; }

    // Keeps the bare pointer, as `row` does with its label, so the text must outlive the callback.
    // The string literals passed here do.
    std::function<void()> printing(const char* line) const {
        return [this, line] { print(line); };
    }

    MenuItem row(const char* label, int color, const char* line) const {
        return {[label] { return label; }, printing(line), opaque(tile_color(color))};
    }

    std::function<NodePtr(const Rect&)> page_of(std::vector<MenuItem> rows) const {
        constexpr float margin = 70;
        // The rows are stored in the function and only read, so a page can be built more than
        // once, for whatever rectangle is asked for.
        return [this, rows = std::move(rows)](const Rect& page) {
            return page_rows(kit_.shell, page, rows, margin);
        };
    }

    NodePtr level_grid(const Rect& page) const {
        const std::vector<std::string> names = puzzle_levels(kit_.shell.files);
        std::vector<PuzzleState> levels;
        levels.reserve(names.size());
        // Every level is loaded in full, because the thumbnails are made from the puzzles
        // themselves.
        for (const std::string& name : names) levels.push_back(load_level(kit_.shell.files, name));
        LevelChoice choice;
        choice.sprites = gen_thumbnail_sprites(levels);
        choice.is_complete = [](int) { return false; };
        choice.is_unlocked = [](int) { return true; };
        // The names are copied, since the callback outlives this call. Levels count from 1, so
        // level 1 prints names[0].
        choice.onselect = [this, names](int level) { print(names[level - 1]); };
        return make_level_select(kit_, std::move(choice), page);
    }

    MenuKit kit_;
};

class DitherTrial final : public Node {
public:
    DitherTrial(const DataFiles& files, std::vector<Color> square_colors) : program_(files, "vertex_color") {
        // Pads or cuts the list to 16: three colours leave 13 squares transparent, and a
        // seventeenth colour is dropped.
        square_colors.resize(std::size_t{squares_per_side} * squares_per_side, transparent(black));
        QuadBatch<Vertex> squares;
        for (int n = 0; n < std::ssize(square_colors); ++n) {
            // The quotient is the column and the remainder the row. Square 6 is in column 1, row
            // 2, and reaches from (-100, 0) to (0, 100), as the grid is centred on the origin.
            const ivec2 cell(n / squares_per_side, n % squares_per_side);
            const vec2 low = (vec2(cell) - squares_per_side / 2.0F) * square_size;
            const vec2 high = low + square_size;
            const Color color = square_colors[n];
            squares.push_back(
                {{{{low.x, high.y}, color}, {low, color}, {{high.x, low.y}, color}, {high, color}}});
        }
        // The node receives a pointer to the program, which must therefore live as long as this
        // object: hence the member.
        append(render_with({.program = &program_}, draw_quads(std::move(squares))));
    }

private:
    static constexpr int squares_per_side = 4;
    static constexpr float square_size = 100;

    struct Vertex {
        vec2 vert;
        Color color;

        // Names the fields in their order, with the number of components of each. A change to the
        // fields needs the same change here.
        static constexpr std::array<VertexAttribute, 2> attributes{{{"vert", 2}, {"color", 4}}};
    };

    Program program_;
};

}  // namespace

void show_accordion_trial(Shell& shell) {
    shell.root_scene.replace_children(std::make_shared<AccordionTrial>(shell));
}

void show_thumbnail_trial(Stage& stage) {
    const auto board = load_puzzle(stage, "AABA");
    frame_as_thumbnail(stage, board->view);
    stage.shell.root_scene.replace_children(board);
}

void show_bg_trial(Shell& shell) { present_scene(shell, create_bg(shell.window)); }

void show_dither_trial(Shell& shell, const std::vector<Color>& numbered_colors) {
    shell.root_scene.replace_children(std::make_shared<DitherTrial>(shell.files, numbered_colors));
}

// Both sizes are equal, so the scene is not scaled. The squares span 400 each way and fit into the
// 480 of the height.
WindowSettings dither_window(Platform, std::vector<std::string>&) {
    constexpr vec2 size{640, 480};
    return {.title = "Untitled", .logical_size = size, .physical_size = size};
}

}  // namespace quorvel
