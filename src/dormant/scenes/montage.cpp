#include "dormant/scenes/montage.hpp"

#include "dormant/scenes/shown_board.hpp"
#include "runtime/scene/actions.hpp"
#include "shell/widgets.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

constexpr double level_time = 0.1;
constexpr float card_scale = 0.6F;
constexpr float widest_card = 360;

Routine play_montage(Stage& stage, Node& screen, std::vector<std::string> level_names,
                     std::map<int, Card> cards) {
    int number = 0;
    for (const std::string& name : level_names) {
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

}  // namespace

Card title_card(const Shell& shell) {
    return {place({0, 20}, sprite_node(shell.sprites["title"], colors::ui_black), card_scale), 1};
}

Card text_card(const Shell& shell, const std::string& text, double seconds) {
    const auto words = text_node(shell.font.bold96, text, colors::ui_black);
    return {translate({0, 25}, fit_text(words, card_scale, widest_card)), seconds};
}

NodePtr montage(Stage& stage, std::vector<std::string> level_names, std::map<int, Card> cards) {
    NodePtr screen = group();
    screen->run(play_montage(stage, *screen, std::move(level_names), std::move(cards)));
    return screen;
}

}  // namespace quorvel
