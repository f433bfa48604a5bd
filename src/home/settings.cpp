/*
 * Puts together the settings page from a submenu of two rows, sound and privacy, and a block of
 * credits. The submenu hangs from the top of the window's safe area, while the credits sit at
 * fixed heights around the origin.
 */
#include "home/settings.hpp"

#include "home/menu.hpp"
#include "shell/widgets.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

constexpr float rows_below_top = 120;

constexpr const char* testers =
    "GoogleTest\nGoogle Benchmark\nAddressSanitizer\nLeakSanitizer\nUndefinedBehaviorSanitizer\nlibFuzzer\n"
    "clang-tidy\nxdotool\nChromium";

NodePtr credits(const Shell& shell) {
    // Text hangs down from `y`, so a text with more lines grows downwards only. The nine lines of
    // `testers` therefore come last, with nothing below them.
    const auto hung = [](const Face& face, const std::string& text, float y) {
        return place({0, y}, text_node(face, text, colors::ui_black, {HAlign::Center, VAlign::Top}));
    };
    return group(hung(shell.font.bold32, shell.strings["game_by_credit"], 10),
                 hung(shell.font.regular32, game_author, -20),
                 hung(shell.font.bold32, shell.strings["testing_credit"], -60),
                 hung(shell.font.regular32, testers, -90));
}

}  // namespace

NodePtr settings_content(Shell& shell, const std::string& privacy_address) {
    std::vector<MenuItem> rows{sound_row(shell, colors::ui_black),
                               privacy_row(shell, privacy_address, colors::ui_black)};
    return group(create_submenu(shell, std::move(rows), shell.window.safe().top - rows_below_top),
                 credits(shell));
}

}  // namespace quorvel
