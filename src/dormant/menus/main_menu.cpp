/*
 * Assembles the main menu, an info page with just the settings, and the button that leads back to
 * the menu. show_main_menu() replaces the root scene's children with a fresh MainMenu, which
 * slides in from the right, and its exit() slides it out again before running a callback. The
 * callbacks here keep references to the flow, so it must outlive these nodes.
 */
#include "dormant/menus/main_menu.hpp"

#include "dormant/menus/accordion.hpp"
#include "dormant/menus/credits.hpp"
#include "runtime/scene/actions.hpp"
#include "shell/slides.hpp"
#include "shell/widgets.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

constexpr vec2 slid_out{400, 0};
constexpr double slide_time = 0.2;

constexpr Color row_color = opaque(colors::tile_color(9));
constexpr float row_spacing = 40;
constexpr float rows_below_header = 10;
constexpr float info_rows_below_top = 100;

std::vector<MenuItem> setting_rows(const MenuFlow& flow) {
    Shell& shell = flow.kit.shell;
    return {sound_row(shell, row_color), privacy_row(shell, flow.privacy_address, row_color)};
}

NodePtr options_page(const MenuFlow& flow, const Rect& page) {
    Shell& shell = flow.kit.shell;
    const auto open_credits = [&flow] {
        flow.kit.shell.sounds.play_ui_pop();
        show_credits(flow);
    };
    std::vector<MenuItem> rows = setting_rows(flow);
    rows.push_back({[&shell] { return shell.strings["credits"]; }, open_credits, row_color});
    return page_rows(shell, page, std::move(rows), rows_below_header, row_spacing);
}

}  // namespace

MainMenu::MainMenu(const MenuFlow& flow, bool no_ani)
    : slider_(append(translate(no_ani ? vec2(0) : slid_out))) {
    Shell& shell = flow.kit.shell;
    const AccordionItem options{shell.strings["options"], colors::tile_color(4) * 1.1F,
                                [&flow](const Rect& page) { return options_page(flow, page); }};
    // The only section stays open, so its page gets 610 - 60 = 550 units of height.
    slider_->append(create_accordian(flow.kit, {options}, 1));
    slider_->append(ui_sprite_button(shell.input, shell.sprites["backbutton"],
                                     right_button_position(shell.window), colors::ui_white,
                                     [&flow] { flow.show_packselect(false); }));

    if (!no_ani) run("slide", tween(slider_->position, {0, 0}, slide_time, ease::cubic_in_out));
    // Positions are worked out from the window when the menu is built, so a new shape calls for a
    // new menu. It is made without the slide, and Escape goes first if both happen in one frame.
    run(every_frame([&flow, &shell, built_for = shell.window.shape()] {
        if (shell.input.key_pressed(escape_key)) flow.resume();
        else if (shell.window.shape() != built_for) show_main_menu(flow, true);
    }));
}

// `after` runs at the end of the slide, not at the call.
void MainMenu::exit(std::function<void()> after) {
    run("slide",
        series(tween(slider_->position, slid_out, slide_time, ease::cubic_in_out), call(std::move(after))));
}

void show_main_menu(const MenuFlow& flow, bool no_ani) {
    Shell& shell = flow.kit.shell;
    // A rebuild after a change of window shape is silent as well as still.
    if (!no_ani) shell.sounds.play_ui_pop2();
    shell.root_scene.replace_children(std::make_shared<MainMenu>(flow, no_ani));
}

void show_info(const MenuFlow& flow) {
    Shell& shell = flow.kit.shell;
    const NodePtr rows =
        create_submenu(shell, setting_rows(flow), shell.window.safe().top - info_rows_below_top, row_spacing);
    slide_in(shell, tagged("info", menu_page(shell, colors::ui_black, colors::ui_white, rows,
                                             [&flow] { flow.show_packselect(true); })));
}

NodePtr main_menu_button(const MenuFlow& flow, Color color) {
    const Shell& shell = flow.kit.shell;
    const vec2 position{shell.window.bounds().right - 50, 295};
    const auto button = ui_sprite_button(shell.input, shell.sprites["ui_menu"], position, color,
                                         [&flow] { show_main_menu(flow); });
    // Escape works wherever this button is in the scene, even while the credits have faded it out.
    button->run(every_frame([&flow] {
        if (flow.kit.shell.input.key_pressed(escape_key)) show_main_menu(flow);
    }));
    return button;
}

}  // namespace quorvel
