/*
 * Builds a single node that flashes through a shuffled list of puzzle levels, with cards put in at
 * chosen places. Both entry points gather the names and a map of cards, then pass them to one
 * builder, which starts a coroutine on the node. The coroutine does the rest by swapping the
 * node's children and waiting.
 */
#include "dormant/scenes/montage.hpp"

#include <algorithm>
#include <map>

#include "board/level_file.hpp"
#include "dormant/scenes/shown_board.hpp"
#include "runtime/scene/actions.hpp"
#include "shell/widgets.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

constexpr double level_time = 0.1;
constexpr float card_scale = 0.6F;
constexpr float card_line_height = 130;
constexpr float widest_card = 360;

struct Card {
    NodePtr picture;
    double seconds;
};

/// A card comes before the level whose number, from 1, is its key.
using Cards = std::map<int, Card>;

Card title_card(const Shell& shell) {
    return {place({0, 20}, sprite_node(shell.sprites["title"], colors::ui_black), card_scale), 1};
}

Card text_card(Shell& shell, const std::string& text, double seconds) {
    // The font belongs to the shell, so this spacing outlasts the card.
    shell.font.bold96.line_height = card_line_height;
    const auto words = text_node(shell.font.bold96, text, colors::ui_black);
    return {translate({0, 25}, fit_text(words, card_scale, widest_card)), seconds};
}

Routine play_montage(Stage& stage, Node& screen, std::vector<std::string> level_names, Cards cards) {
    int number = 0;
    for (const std::string& name : level_names) {
        // The count rises before the lookup and follows the shuffled order: the card with key 20
        // comes after 19 levels. A key beyond the last level is not reached.
        if (const auto card = cards.find(++number); card != cards.end()) {
            screen.replace_children(card->second.picture);
            co_await delay(card->second.seconds);
        }
        const auto board = load_puzzle(stage, name);
        board->view.refresh_shadows();
        screen.replace_children(board);
        co_await delay(level_time);
    }
}

/// `rand` decides the order of the levels.
NodePtr montage(Stage& stage, std::vector<std::string> level_names, Random rand, Cards cards) {
    shuffle(rand, level_names);
    NodePtr screen = group();
    // The names and cards move into the coroutine, which outlives this call. It holds the screen
    // by reference, and the screen is what runs it.
    screen->run(play_montage(stage, *screen, std::move(level_names), std::move(cards)));
    return screen;
}

}  // namespace

NodePtr ani4(Stage& stage) {
    Shell& shell = stage.shell;
    return montage(stage, puzzle_levels(shell.files), Random(1),
                   {{20, title_card(shell)},
                    {40, text_card(shell, "Inventive\npuzzles", 1)},
                    {60, text_card(shell, "22 Feb\n\nApp Store\nSteam\nquorvel.example", 1.6)}});
}

NodePtr ani5(Stage& stage) {
    constexpr std::size_t left_out = 3;
    Shell& shell = stage.shell;
    std::vector<std::string> names = puzzle_levels(shell.files);
    // The sizes are unsigned, so the min keeps the subtraction from wrapping: 10 names leave 7,
    // and 2 leave none.
    names.resize(names.size() - std::min(left_out, names.size()));
    return montage(stage, std::move(names), Random(3),
                   {{30, title_card(shell)}, {60, text_card(shell, "Now on Android!", 1.6)}});
}

}  // namespace quorvel
