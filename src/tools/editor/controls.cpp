/*
 * Builds the editor's on-screen controls as one group of nodes: command buttons, two columns of
 * options and four colour palettes. Each control polls the pointer in every_frame actions.
 * Commands call a function, while options and palettes write straight into the fields of Choices
 * and move their own marker. Buttons fire on the press, palettes on the release. The controls keep
 * references to the input and the choices, which must therefore outlive the nodes.
 */
#include "tools/editor/controls.hpp"

#include "runtime/scene/actions.hpp"
#include "runtime/scene/picture.hpp"
#include "runtime/scene/transforms.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

template <class Value>
struct Option {
    const char* sprite;
    Value value;
};

constexpr Option<Tool> tools[]{{"place_outside", Tool::Place},    {"edge_left", Tool::EdgeLeft},
                               {"edge_top", Tool::EdgeTop},       {"edge_right", Tool::EdgeRight},
                               {"edge_bottom", Tool::EdgeBottom}, {"all_edges", Tool::AllEdges},
                               {"delete", Tool::Delete}};

constexpr Option<CodeKind> masks[]{{"plain", CodeKind::Plain},
                                   {"dot", CodeKind::Dot},
                                   {"fixed", CodeKind::Fixed},
                                   {"entangled", CodeKind::Entangled}};

constexpr float button_step = 60;
// Measured from the lower left corner of the chosen button, where the marker's Translate stands.
constexpr Rect marker_area{15, 15, 30, 30};

constexpr int palette_size = colors::tile_colors.size();
constexpr float palette_width = 680;
constexpr vec2 box_step{palette_width / palette_size, 50};
constexpr float box_gap = 2;
constexpr vec2 cursor_size{10, 10};

// Rect::around wants the centre: corner {10, 20} with size {40, 60} gives centre {30, 50}.
Rect from_corner(vec2 corner, vec2 size) { return Rect::around(corner + size / 2.0F, size); }

/// Fires as soon as it is pressed. `corner` is its lower left.
NodePtr create_button(const Input& input, const Sprite& sprite, vec2 corner, std::function<void()> on_press) {
    const NodePtr button = translate(corner + sprite.size / 2.0F, sprite_node(sprite));
    button->run(every_frame([&input, area = from_corner(corner, sprite.size), fire = std::move(on_press)] {
        if (input.pointer_pressed() && area.strictly_contains(input.pointer_position())) fire();
    }));
    return button;
}

/// A column of buttons from `corner` down, with a marker on the chosen one.
template <class Value, std::size_t Count>
NodePtr option_buttons(const Input& input, const SpriteAtlas& sprites, const Option<Value> (&options)[Count],
                       vec2 corner, Value& chosen) {
    const NodePtr column = group();
    const auto marker = translate(corner, rect_node(marker_area, white));
    for (const Option<Value>& option : options) {
        // Takes corner by value, so that each button keeps its own place while the loop moves on,
        // but chosen and the marker's position by reference. The column holds the marker as well
        // as the buttons, which keeps that position alive for them.
        const auto choose = [&chosen, &position = marker->position, value = option.value, corner] {
            chosen = value;
            position = corner;
        };
        column->append(tagged(option.sprite, create_button(input, sprites[option.sprite], corner, choose)));
        // Puts the marker on the starting choice without a press; with no match it stays at the
        // first button.
        if (option.value == chosen) choose();
        corner.y -= button_step;
    }
    // Appended last, to lie over the buttons.
    column->append(marker);
    return column;
}

/// A row of the tile colours, with a cursor on the chosen one. A release in a box chooses it.
NodePtr color_palette(const Input& input, float bottom, int& chosen) {
    const NodePtr palette = group();
    const auto cursor = rect_node(Rect::around({0, 0}, cursor_size), white);
    const auto cursor_place = translate({0, 0}, cursor);
    for (int n = 1; n <= palette_size; ++n) {
        // Centres the row on x = 0, with the first box starting at -340.
        const vec2 corner{-palette_width / 2 + box_step.x * static_cast<float>(n - 1), bottom};
        const auto choose = [&chosen, &position = cursor_place->position, &color = cursor->color, n, corner] {
            chosen = n;
            position = corner + (box_step - box_gap) / 2.0F;
            color = contrasting(colors::tile_color(n));
        };
        palette->append(rect_node(from_corner(corner, box_step - box_gap), opaque(colors::tile_color(n))));
        // Watches the full step, so a release in the gap right of a painted box still chooses that
        // box.
        palette->run(every_frame([&input, area = from_corner(corner, box_step), choose] {
            if (input.pointer_released() && area.strictly_contains(input.pointer_position())) choose();
        }));
        // Only a starting value from 1 to palette_size puts the cursor on a box.
        if (n == chosen) choose();
    }
    palette->append(cursor_place);
    return palette;
}

}  // namespace

NodePtr editor_controls(Shell& shell, const SpriteAtlas& editor_sprites, Choices& choices,
                        const Commands& commands) {
    const Input& input = shell.input;
    // Read only while building: the controls keep the places worked out here if the window changes
    // size later.
    const Rect& window = shell.window.bounds();
    const auto command = [&](const char* sprite, vec2 corner, const std::function<void()>& on_press) {
        return tagged(sprite, create_button(input, editor_sprites[sprite], corner, on_press));
    };
    const float x1 = window.left + 20;
    const float x2 = window.left + 100;
    // Tools run down from 0 to -360 in steps of 60, masks beside them from -60 to -240. The
    // palettes of a pair stand 50 apart, the height of a box step, so that they do not overlap.
    return group(command("new", {x1, 240}, commands.new_puzzle),  //
                 command("undo", {x1, 180}, commands.undo),       //
                 command("play", {x1, 120}, commands.play),
                 command("transform", {370, window.top - 70}, commands.transform),
                 option_buttons(input, editor_sprites, tools, {x1, 0}, choices.tool),
                 option_buttons(input, editor_sprites, masks, {x2, -60}, choices.curr_mask),
                 color_palette(input, window.bottom + 70, choices.curr_color1),
                 color_palette(input, window.bottom + 20, choices.curr_color2),
                 color_palette(input, window.top - 50, choices.from_color),
                 color_palette(input, window.top - 100, choices.to_color));
}

}  // namespace quorvel
